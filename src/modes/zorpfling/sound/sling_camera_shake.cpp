#include "modes/zorpfling/sound/sling_camera_shake.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float HoldSeconds = 0.1F;  // of game time at full strength

Ref<SlingCameraShake>& Registered() {
    static Ref<SlingCameraShake> instance;
    return instance;
}

}  // namespace

Ref<SlingCameraShake> SlingCameraShake::Instance() { return Registered(); }

void SlingCameraShake::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Optional("shakeTime", _shakeTime);
    fields.Optional("shakeFrequancy", _shakeFrequancy);
    fields.Optional("shakeAmplitude", _shakeAmplitude);
    fields.Optional("shakemulti", _shakemulti);
}

void SlingCameraShake::OnCreate() {
    // The one of an unloaded scene reads as empty.
    if (!Registered()) Registered() = this;
}

void SlingCameraShake::Shake() {
    if (_shakeCoroutine) StopCoroutine(_shakeCoroutine);
    _shakeCoroutine = StartCoroutine(Shaking(_shakeTime, _shakemulti * _shakeFrequancy, _shakemulti * _shakeAmplitude));
}

Routine SlingCameraShake::Shaking(float time, float frequency, float amplitude) {
    CameraNoise& noise = _camera->Noise;
    noise.Amplitude = amplitude;
    noise.Frequency = frequency;
    float elapsed = 0;
    co_await Seconds(HoldSeconds);
    while (elapsed < time) {
        elapsed += Time().Delta();
        const float left = 1 - std::clamp(elapsed / time, 0.0F, 1.0F);
        noise.Amplitude = amplitude * left;
        noise.Frequency = frequency * left;
        co_await NextFrame();
    }
    noise.Amplitude = 0;
    noise.Frequency = 0;
}

}  // namespace tarvelo::zorpfling
