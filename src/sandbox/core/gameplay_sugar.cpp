/*
 * Switches objects on and off, now or later, and holds a few small helpers for layers, animations
 * and timing. The delayed switches check the target first and then go through `AfterCall`, which
 * either calls at once or leaves the call to a tween made for the owner.
 */
#include "sandbox/core/gameplay_sugar.h"

#include <bit>

#include "engine/animation/tweens.h"
#include "sandbox/core/animation/d_animation.h"

namespace tarvelo::sandbox::GameplaySugar {

using namespace engine;

namespace {

// Throws only for an empty target under `No`; otherwise the result tells the caller whether to go
// on.
bool IsThere(Ref<GameObject> target, CanBeNull canBeNull) {
    if (!target && canBeNull == CanBeNull::No) throw std::invalid_argument("there is no object to switch");
    return static_cast<bool>(target);
}

}  // namespace

void On(Ref<GameObject> target, float after, CanBeNull canBeNull) {
    if (IsThere(target, canBeNull)) AfterCall(*target, after, [target] { target->SetActive(true); });
}

void Off(Ref<GameObject> target, float after, CanBeNull canBeNull) {
    if (IsThere(target, canBeNull)) AfterCall(*target, after, [target] { target->SetActive(false); });
}

void OnAll(const std::vector<Ref<GameObject>>& targets) {
    for (const Ref<GameObject>& target : targets) On(target);
}

void OffAll(const std::vector<Ref<GameObject>>& targets) {
    for (const Ref<GameObject>& target : targets) Off(target);
}

void SwitchActivity(Ref<GameObject> target, CanBeNull canBeNull) {
    if (IsThere(target, canBeNull)) target->SetActive(!target->IsActiveSelf());
}

void Reactivate(Ref<GameObject> target, float delay, CanBeNull canBeNull) {
    Off(target, 0, canBeNull);
    // Needs no `canBeNull`: under `No` an empty target has already thrown in `Off`, and under
    // `Yes` it is passed over here too.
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

// The bit width is one more than the highest set bit's index: bits 1100 have width 4 and give
// layer 3, and an empty mask has width 0 and gives -1.
int ToLayer(LayerMask mask) { return static_cast<int>(std::bit_width(mask.Bits)) - 1; }

void PlayAll(const std::vector<Ref<DAnimation>>& animations) {
    for (const Ref<DAnimation>& animation : animations) animation->Play();
}

Ref<Tween> AfterCall(const Tracked& owner, float delay, std::function<void()> call) {
    // Calling an empty function would throw, so it is dropped here, delay or not. A negative delay
    // counts as none.
    if (!call) return nullptr;
    if (delay > 0) return Tweens(owner).DelayedCall(delay, std::move(call));
    call();
    return nullptr;
}

// Zero is handled apart because a remainder by zero is undefined. With 3 it holds in frames 0, 3,
// 6 and so on.
bool IsTimeCountAppropriate(int frames) { return frames == 0 ? Time().Frame() == 0 : Time().Frame() % frames == 0; }

}  // namespace tarvelo::sandbox::GameplaySugar
