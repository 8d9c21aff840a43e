#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::engine {
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {
class DAnimation;
}

/// Short ways to switch objects and to put things off. Delays are in real time.
namespace tarvelo::sandbox::GameplaySugar {

/// With `Yes` what is not there is passed over; with `No` it throws.
enum class CanBeNull { No, Yes };

void On(engine::Ref<engine::GameObject> target, float after = 0, CanBeNull canBeNull = CanBeNull::Yes);
void Off(engine::Ref<engine::GameObject> target, float after = 0, CanBeNull canBeNull = CanBeNull::Yes);
void OnAll(const std::vector<engine::Ref<engine::GameObject>>& targets);
void OffAll(const std::vector<engine::Ref<engine::GameObject>>& targets);
void SwitchActivity(engine::Ref<engine::GameObject> target, CanBeNull canBeNull = CanBeNull::Yes);

/// Off now, and on again after the delay.
void Reactivate(engine::Ref<engine::GameObject> target, float delay = 0, CanBeNull canBeNull = CanBeNull::Yes);

/// Moves it to the top of the scene, and switches it on.
void DeattachOn(engine::Ref<engine::GameObject> target);

void SetLayerRecursively(engine::Ref<engine::GameObject> target, int layer);

/// The highest layer in the mask, or -1.
int ToLayer(engine::LayerMask mask);

void PlayAll(const std::vector<engine::Ref<DAnimation>>& animations);

/// Without a delay it calls at once, and returns nothing to kill.
engine::Ref<engine::Tween> AfterCall(const engine::Tracked& owner, float delay, std::function<void()> call);

/// True in every so-manieth frame; always for -1, and for 0 only in the very first.
bool IsTimeCountAppropriate(int frames);

}  // namespace tarvelo::sandbox::GameplaySugar
