/*
 * Hands the camera a rectangle centred on its object at every late update, so the framing follows
 * if the object moves.
 */
#include "sandbox/scene/puzzles/puzzle_level.h"

#include "engine/content/fields.h"
#include "sandbox/scene/camera/camera_controller.h"

namespace tarvelo::sandbox {

using namespace engine;

void PuzzleView::Describe(Fields& fields) { fields.Required("size", _size); }

void PuzzleView::OnLateUpdate() { GameComponets()->CameraController->Frame(Rect::Around(Object().Position(), _size)); }

}  // namespace tarvelo::sandbox
