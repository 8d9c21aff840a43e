/*
 * Shakes the view by writing to the camera's noise from a coroutine. A single registered instance
 * lets callers reach it without a reference, and the first one created keeps the place for as long
 * as it exists.
 */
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
    _noise = &_camera->Noise;
    // The one of an unloaded scene reads as empty.
    if (!Registered()) Registered() = this;
}

void SlingCameraShake::Shake() {
    // The old routine must stop first, or two fades would write to the same noise in turn.
    if (_shakeCoroutine) StopCoroutine(_shakeCoroutine);
    // With the defaults the shake starts at amplitude 5 * 0.5 = 2.5 and frequency 5 * 0.03 = 0.15.
    // Halfway through the fade they are 1.25 and 0.075.
    _shakeCoroutine = StartCoroutine(Shaking(_shakeTime, _shakemulti * _shakeFrequancy, _shakemulti * _shakeAmplitude));
}

Routine SlingCameraShake::Shaking(float time, float frequency, float amplitude) {
    _noise->Amplitude = amplitude;
    _noise->Frequency = frequency;
    float elapsed = 0;
    co_await Seconds(HoldSeconds);
    while (elapsed < time) {
        elapsed += Time().Delta();
        const float left = 1 - std::clamp(elapsed / time, 0.0F, 1.0F);
        _noise->Amplitude = amplitude * left;
        _noise->Frequency = frequency * left;
        co_await NextFrame();
    }
    // Needed when the fade time is zero or less: the loop is then skipped, and nothing else would
    // still the view.
    _noise->Amplitude = 0;
    _noise->Frequency = 0;
}

}  // namespace tarvelo::zorpfling
