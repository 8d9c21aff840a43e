/*
 * Turns items round in two ways. `ObjectRotator` remembers the side and mirrors its target only on
 * a change, while `VisualRotator` remembers nothing and flips from the present pose, so its caller
 * must call it once per turn.
 */
#include "sandbox/items/weapons/rotators.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ObjectRotator::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("defaultLookSide", _defaultLookSide);
}

void ObjectRotator::Init() {
    // Nothing is mirrored here, so the target must already be placed facing its default side.
    _currentLookSide = _defaultLookSide;
    if (!_target) _target = Object();
}

bool ObjectRotator::Rotate(sandbox::LookSide lookSide) {
    if (std::exchange(_currentLookSide, lookSide) == lookSide) return false;
    // Multiplying keeps the size: a scale of (2, 1) becomes (-2, 1), and the next turn restores
    // it.
    _target->SetLocalScale(_target->LocalScale() * Vec2{-1, 1});
    return true;
}

void VisualRotator::HalfTurns::Describe(Fields& fields) {
    fields.Optional("x", X);
    fields.Optional("y", Y);
    fields.Optional("z", Z);
}

void VisualRotator::Describe(Fields& fields) {
    fields.Required("targets", _targets);
    fields.Optional("flipScale", _flipScale);
    fields.Optional("flipRotation", _flipRotation);
}

void VisualRotator::Rotate() const {
    // In the plane, a half turn about one axis mirrors the other.
    const Vec2 mirror{_flipRotation.Y % 2 == 0 ? 1.0F : -1.0F, _flipRotation.X % 2 == 0 ? 1.0F : -1.0F};
    for (const Ref<GameObject>& target : _targets) {
        // With only `X` at 1 the mirror is (1, -1); with `X` at 2 the half turns cancel out.
        target->SetLocalScale(target->LocalScale() * _flipScale * mirror);
        target->SetLocalAngle(target->LocalAngle() + 180 * static_cast<float>(_flipRotation.Z));
    }
}

}  // namespace tarvelo::sandbox
