/*
 * Sets the tile offset from the summed time instead of adding to the image's present offset: a
 * direction of 0.5 gives an offset of 1 after two seconds.
 */
#include "shell/screens/pattern_motion_animation.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tarvelo::shell {

using namespace engine;

void PatternMotionAnimation::Describe(Fields& fields) { fields.Required("direction", _direction); }

void PatternMotionAnimation::OnStart() { _image = Object().GetComponent<Image>(); }

void PatternMotionAnimation::OnUpdate() {
    _counter += Time().Delta();
    _image->SetTileOffset(_direction * _counter);
}

}  // namespace tarvelo::shell
