#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
struct CameraNoise;
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// Jolts the view through the noise of its virtual camera: a moment at full strength, then a fade to stillness.
class SlingCameraShake : public engine::Component {
public:
    /// The one of the scene that is loaded.
    static engine::Ref<SlingCameraShake> Instance();

    void Describe(engine::Fields& fields) override;

    /// Starts again from full strength if one is running.
    void Shake();

private:
    void OnCreate() override;

    engine::Routine Shaking(float time, float frequency, float amplitude);

    engine::Ref<engine::VirtualCamera> _camera;
    float _shakeTime = 0.5F;  // seconds of the fade
    float _shakeFrequancy = 0.03F;
    float _shakeAmplitude = 0.5F;
    float _shakemulti = 5;
    engine::CameraNoise* _noise = nullptr;  // the camera's own, which outlives this
    engine::Ref<engine::Coroutine> _shakeCoroutine;
};

}  // namespace tarvelo::zorpfling
