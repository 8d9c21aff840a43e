/*
 * Shakes a virtual camera by raising its noise, holding it briefly and fading it out in a
 * coroutine. Shake keeps the coroutine's handle so that the next call can stop it before two of
 * them write the same noise values.
 */
#include "shell/effects/camera_shaker_common.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float HoldTime = 0.1F;

Ref<CameraShakerCommon> instance;

}  // namespace

Ref<CameraShakerCommon> CameraShakerCommon::Instance() { return instance; }

void CameraShakerCommon::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Optional("shakeTime", _shakeTime);
    fields.Optional("shakeFrequancy", _shakeFrequancy);
    fields.Optional("shakeAmplitude", _shakeAmplitude);
    fields.Optional("shakeMulti", _shakeMulti);
}

void CameraShakerCommon::OnCreate() {
    if (!instance) instance = this;
}

void CameraShakerCommon::Shake(float multiValue) {
    StopCoroutine(_shakeCoroutine);
    _shakeCoroutine = StartCoroutine(HoldAndFade(multiValue));
}

Routine CameraShakerCommon::HoldAndFade(float multiValue) {
    SetStrength(multiValue);
    co_await Seconds(HoldTime);
    // With the default 0.5 seconds and a multiplier of 4, at 0.25 seconds the strength is 2, so
    // the amplitude is 0.4. A shake time of zero skips the loop and its division.
    for (float elapsed = Time().Delta(); elapsed < _shakeTime; elapsed += Time().Delta()) {
        SetStrength(multiValue * (1 - elapsed / _shakeTime));
        co_await NextFrame();
    }
    // The loop ends before its factor reaches zero, so the remaining noise is cleared here.
    SetStrength(0);
}

void CameraShakerCommon::SetStrength(float multiValue) const {
    _camera->Noise.Amplitude = _shakeAmplitude * multiValue;
    _camera->Noise.Frequency = _shakeFrequancy * multiValue;
}

}  // namespace tarvelo::shell
