/*
 * Shakes an object through a position tween and publishes the first created component as a shared
 * instance.
 */
#include "shell/effects/camera_shake.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float Randomness = 10;

Ref<CameraShake> instance;

}  // namespace

Ref<CameraShake> CameraShake::Instance() { return instance; }

void CameraShake::OnCreate() {
    if (!instance) instance = this;
}

void CameraShake::Shake(float time, float frequancy, float amplitude) {
    // The vibrato is cut towards zero: 12.9 gives 12, and 0.9 gives 0.
    Tweens().ShakePosition(
        Object(), time,
        {.Strength = {amplitude, amplitude}, .Vibrato = std::trunc(frequancy), .Randomness = Randomness});
}

}  // namespace tarvelo::shell
