#pragma once

#include "sandbox/core/animation/d_animation.h"

namespace tarvelo::sandbox {

/// To the scale `to`, or with `isFrom` from it.
class ScaleAnimation : public DAnimation {
private:
    engine::Tween& CreateTween() override;
};

/// To the angle `to`, whole turns and all.
class RotateAnimation : public DAnimation {
private:
    engine::Tween& CreateTween() override;
};

/// Swells by `to`, and springs back.
class PunchAnimation : public DAnimation {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::Tween& CreateTween() override;

    float _vibratio = 0;
    float _elasity = 0;
    std::optional<engine::Vec2> _originalScale;
    engine::Ref<engine::Tween> _lastPunch;
};

/// Base of those that go somewhere: to `endPoint`, or to a point in the box between that and `endPoint2`.
class TravelAnimation : public DAnimation {
public:
    void Describe(engine::Fields& fields) override;
    void SetEndPoint(engine::Vec2 endPoint) override;

protected:
    std::optional<engine::Vec2> DrawEndPoint() const;

private:
    std::optional<engine::Vec2> _endPoint;
    std::optional<engine::Vec2> _endPoint2;
};

/// Without an end point it goes to `to` on its `axis`. With `isHalf` it swings to both sides of where it stood.
class MovementAnimation : public TravelAnimation {
public:
    enum class Axis { X, Y };

    void Describe(engine::Fields& fields) override;

private:
    engine::Tween& CreateTween() override;
    void OnBeforeFirstPlayAndInit() override;

    engine::Vec2 DrawDestination();

    Axis _axis = Axis::X;
    bool _isHalf = false;
    std::optional<engine::Vec2> _swing;  // from one side to the other
};

/// In `steps` arcs of the height `power`. Both may be ranges.
class JumpAnimation : public TravelAnimation {
public:
    void Describe(engine::Fields& fields) override;

    /// Holds for the very next play.
    void SetEndPoint(engine::Vec2 endPoint) override;

private:
    engine::Tween& CreateTween() override;

    engine::Vec2 _power{1, 1};
    engine::Vec2 _steps{1, 1};
};

}  // namespace tarvelo::sandbox
