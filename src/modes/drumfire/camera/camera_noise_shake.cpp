/*
 * Drives two camera effects with coroutines: a noise shake that fades out, and moves towards a
 * target object. The shake writes the camera's own noise settings, while the moves write the
 * position of a separate camera object each frame, until time is up or the target is gone.
 */
#include "modes/drumfire/camera/camera_noise_shake.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
Ref<CameraNoiseShake> stored;  // NOLINT: a weak reference, which empties with its scene
}

Ref<CameraNoiseShake> CameraNoiseShake::Instance() { return stored; }

void CameraNoiseShake::Describe(Fields& fields) { fields.Required("camera", _camera); }

void CameraNoiseShake::OnCreate() {
    _noise = &_camera->Noise;
    // The first one created keeps the place; a later one takes it only once the reference has
    // emptied.
    if (!stored) stored = this;
}

void CameraNoiseShake::Shake(float time, float frequancy, float amplitude) {
    StopCoroutine(_shakeCoroutine);
    // Both strengths are multiplied by the gain: an amplitude of 0.5 becomes 2.
    _shakeCoroutine = StartCoroutine(Shaking(time, Gain * frequancy, Gain * amplitude));
}

Routine CameraNoiseShake::Shaking(float time, float frequency, float amplitude) {
    _noise->Amplitude = amplitude;
    _noise->Frequency = frequency;
    float elapsed = 0;
    co_await Seconds(Hold);
    // The fade starts after the hold, so a shake of 1 second lasts about 1.1; halfway through the
    // fade, an amplitude of 2 is down to 1.
    while (elapsed < time) {
        elapsed += Time().Delta();
        const float t = Clamp01(elapsed / time);
        _noise->Amplitude = amplitude * (1 - t);
        _noise->Frequency = frequency * (1 - t);
        co_await NextFrame();
    }
    // Needed when the time is zero: the fade is skipped and the noise would otherwise stay at full
    // strength.
    _noise->Amplitude = 0;
    _noise->Frequency = 0;
}

void CameraMovement::Describe(Fields& fields) {
    fields.Optional("lerpCurve", _lerpCurve);
    fields.Optional("transitionTime", _transitionTime);
    fields.Optional("camera", _camera);
}

Routine CameraMovement::TransitioningToTarget(Ref<GameObject> target) {
    float elapsed = 0;
    const Vec2 start = _camera->Position();
    while (elapsed < _transitionTime && target) {
        elapsed += Time().Delta();
        const float a = _lerpCurve.Evaluate(Clamp01(elapsed / _transitionTime));
        // The start is fixed but the target is read afresh, so the slide also ends on a target
        // that moves.
        _camera->SetPosition(start + (target->Position() - start) * a);
        co_await NextFrame();
    }
}

Routine CameraMovement::FollowingTarget(Ref<GameObject> target) {
    float elapsed = 0;
    while (target) {
        elapsed += Time().Delta();
        // The share of the gap closed per frame grows with time: a quarter at 0.25 seconds, all of
        // it from one second on, when the camera sits on the target.
        const float t = Clamp01(elapsed);
        const Vec2 camera = _camera->Position();
        _camera->SetPosition(camera + (target->Position() - camera) * t);
        co_await NextFrame();
    }
}

Ref<Coroutine> CameraMovement::TransitToTarget(Ref<GameObject> target) {
    return StartCoroutine(TransitioningToTarget(target));
}

Ref<Coroutine> CameraMovement::FollowTarget(Ref<GameObject> target) { return StartCoroutine(FollowingTarget(target)); }

}  // namespace tarvelo::drumfire
