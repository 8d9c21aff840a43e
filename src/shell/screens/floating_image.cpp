/*
 * Moves an object up and down and turns it to and fro by two independent chains of tweens. On
 * start it records the pose, applies the initial offsets and starts the chains; each finished
 * tween then starts the next one towards the other side.
 */
#include "shell/screens/floating_image.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

void FloatingImage::Describe(Fields& fields) {
    fields.Optional("verticalSpeed", _verticalSpeed);
    fields.Optional("maxVerticalOffset", _maxVerticalOffset);
    fields.Optional("initVerticalOffset", _initVerticalOffset);
    fields.Optional("verticalEase", _verticalEase);
    fields.Optional("angularSpeed", _angularSpeed);
    fields.Optional("maxAngularOffset", _maxAngularOffset);
    fields.Optional("initAngularOffset", _initAngularOffset);
    fields.Optional("angularEase", _angularEase);
}

void FloatingImage::OnStart() {
    _initPosition = Object().LocalPosition();
    _initAngle = Object().LocalAngle();
    Object().SetLocalPosition(_initPosition + Vec2{0, _initVerticalOffset});
    Object().SetLocalAngle(_initAngle + _initAngularOffset);

    // Both methods divide by their speed, so a zero must not get through.
    if (_verticalSpeed > 0) Bob(1);
    if (_angularSpeed > 0) Sway(1);
}

void FloatingImage::Bob(float side) {
    const float target = _initPosition.Y + side * _maxVerticalOffset;
    // The time follows from the distance left, so the first leg can be shorter: with a maximum
    // offset of 10, an initial one of 4 and a speed of 2 it takes 3 seconds, and the next, from 10
    // to -10, takes 10.
    const float seconds = std::abs(target - Object().LocalPosition().Y) / _verticalSpeed;
    Tweens().LocalMoveY(Object(), target, seconds).Eased(_verticalEase).OnComplete([this, side] { Bob(-side); });
}

void FloatingImage::Sway(float side) {
    const float target = _initAngle + side * _maxAngularOffset;
    const float seconds = std::abs(DeltaAngle(Object().LocalAngle(), target)) / _angularSpeed;
    Tweens().LocalRotate(Object(), target, seconds).Eased(_angularEase).OnComplete([this, side] { Sway(-side); });
}

}  // namespace tarvelo::shell
