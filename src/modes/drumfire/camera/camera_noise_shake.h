#pragma once

#include "engine/animation/curve.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class VirtualCamera;
struct CameraNoise;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// Shakes the action camera by raising its noise and letting it die down. A new shake cuts the last one off.
class CameraNoiseShake : public engine::Component {
public:
    static constexpr float Gain = 4;
    static constexpr float Hold = 0.1F;  // seconds at full strength

    static engine::Ref<CameraNoiseShake> Instance();

    void Describe(engine::Fields& fields) override;

    void Shake(float time, float frequancy, float amplitude);

private:
    void OnCreate() override;
    engine::Routine Shaking(float time, float frequency, float amplitude);

    engine::Ref<engine::VirtualCamera> _camera;
    engine::CameraNoise* _noise = nullptr;  // the camera's own
    engine::Ref<engine::Coroutine> _shakeCoroutine;
};

/// Slides a camera to a tank, or keeps it on a shell in flight. Only x and y change.
class CameraMovement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(engine::Ref<engine::GameObject> camera) { _camera = camera; }

    engine::Routine TransitioningToTarget(engine::Ref<engine::GameObject> target);
    engine::Routine FollowingTarget(engine::Ref<engine::GameObject> target);
    engine::Ref<engine::Coroutine> TransitToTarget(engine::Ref<engine::GameObject> target);
    engine::Ref<engine::Coroutine> FollowTarget(engine::Ref<engine::GameObject> target);

private:
    engine::Curve _lerpCurve{engine::Ease::InOutQuad};
    float _transitionTime = 1;  // seconds
    engine::Ref<engine::GameObject> _camera;
};

}  // namespace tarvelo::drumfire
