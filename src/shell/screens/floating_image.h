#pragma once

#include "engine/animation/curve.h"
#include "engine/core/component.h"

namespace tarvelo::shell {

/// Bobs and sways its object for ever, about the pose in which it starts. A motion without speed is left out.
/// Anchor the object to its parent's pivot, so that a resized screen does not shift that pose.
class FloatingImage : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    /// `side` is 1 or -1.
    void Bob(float side);
    void Sway(float side);

    float _verticalSpeed = 0;
    float _maxVerticalOffset = 0;
    float _initVerticalOffset = 0;
    engine::Curve _verticalEase = engine::Ease::InOutSine;
    float _angularSpeed = 0;  // degrees a second
    float _maxAngularOffset = 0;
    float _initAngularOffset = 0;
    engine::Curve _angularEase = engine::Ease::InOutSine;

    engine::Vec2 _initPosition;
    float _initAngle = 0;
};

}  // namespace tarvelo::shell
