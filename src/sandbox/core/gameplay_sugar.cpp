#include "sandbox/core/gameplay_sugar.h"

#include <bit>

#include "engine/animation/tweens.h"

namespace tarvelo::sandbox::GameplaySugar {

using namespace engine;

void On(Ref<GameObject> target, float after) {
    if (target) AfterCall(*target, after, [target] { target->SetActive(true); });
}

void Off(Ref<GameObject> target, float after) {
    if (target) AfterCall(*target, after, [target] { target->SetActive(false); });
}

void OnAll(const std::vector<Ref<GameObject>>& targets) {
    for (const Ref<GameObject>& target : targets) On(target);
}

void OffAll(const std::vector<Ref<GameObject>>& targets) {
    for (const Ref<GameObject>& target : targets) Off(target);
}

void SwitchActivity(Ref<GameObject> target) {
    if (target) target->SetActive(!target->IsActiveSelf());
}

void Reactivate(Ref<GameObject> target, float delay) {
    Off(target);
    On(target, delay);
}

void DeattachOn(Ref<GameObject> target) {
    if (target) target->SetParent(nullptr);
    On(target);
}

void SetLayerRecursively(Ref<GameObject> target, int layer) {
    if (!target) return;
    target->SetLayer(layer);
    for (int i = 0; i < target->ChildCount(); ++i) SetLayerRecursively(target->Child(i), layer);
}

int ToLayer(LayerMask mask) { return static_cast<int>(std::bit_width(mask.Bits)) - 1; }

Ref<Tween> AfterCall(const Tracked& owner, float delay, std::function<void()> call) {
    if (!call) return nullptr;
    if (delay > 0) return Tweens(owner).DelayedCall(delay, std::move(call));
    call();
    return nullptr;
}

bool IsTimeCountAppropriate(int frames) { return frames == 0 ? Time().Frame() == 0 : Time().Frame() % frames == 0; }

}  // namespace tarvelo::sandbox::GameplaySugar
