/*
 * Shifts an object sideways by a share of the camera's own X, worked out afresh on each update of
 * the camera director.
 */
#include "sandbox/scene/camera/paralax.h"

#include "engine/camera/camera_director.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "sandbox/scene/camera/camera_converter.h"

namespace tarvelo::sandbox {

using namespace engine;

void Paralax::Describe(Fields& fields) { fields.Optional("speed", _speed); }

void Paralax::Construct(const CameraConverter& cameraConverter) {
    // A second run would take the already shifted X as the offset and subscribe Follow again.
    if (_camera) return;
    _camera = cameraConverter.MainCamera;
    _offset = Object().Position().X;
    Director().Updated.Subscribe(this, &Paralax::Follow);
}

void Paralax::Follow() {
    // With an offset of 2 and a speed of 0.5, a camera at X 10 puts the object at 7. The object's
    // current Y is kept.
    Object().SetPosition({_offset + _camera->Object().Position().X * _speed, Object().Position().Y});
}

}  // namespace tarvelo::sandbox
