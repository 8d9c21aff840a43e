#include "modes/tolvern/scene/camera_shaker.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float Randomness = 10;  // degrees

}  // namespace

void CameraShaker::Shake(float time, float vibrato, float strenght) {
    // `vibrato` counts the swings of the whole shake, which the tween wants by the second.
    const float swings = std::trunc(vibrato);
    const engine::Shake shake{
        .Strength = {strenght, strenght}, .Vibrato = time > 0 ? swings / time : swings, .Randomness = Randomness};
    Tweens().ShakePosition(Object(), time, shake);
}

}  // namespace tarvelo::tolvern
