/*
 * Makes tweens for an owner and hands them to the shared Tweener, which keeps them; the factory
 * itself holds only the owner. Ending a single tween goes through a Ref, checked before use.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/tweener.h"
#include "engine/core/component.h"

namespace tarvelo::engine {

TweenFactory Component::Tweens() const { return TweenFactory(*this); }

Tween& TweenFactory::Between(float from, float to, float seconds, std::function<void(float)> set) const {
    return Add(std::make_unique<ValueTween<float>>([from] { return from; }, std::move(set), to, seconds));
}

TweenSequence& TweenFactory::Sequence() const {
    // Does not go through Add, where an empty sequence would count as instant and begin before it
    // has steps.
    return static_cast<TweenSequence&>(AllTweens().Add(_owner, std::make_unique<TweenSequence>()));
}

Tween& TweenFactory::DelayedCall(float seconds, std::function<void()> call) const {
    // The sequence holds nothing but the wait, so the call is its completion, which even at 0
    // seconds comes with an update.
    return Sequence().ThenWait(seconds).OnClock(TimeBase::Real).OnComplete(std::move(call));
}

void TweenFactory::Kill(Ref<Tween> tween) {
    if (tween) tween->Kill();
}

void TweenFactory::Complete(Ref<Tween> tween) {
    if (tween) tween->Complete();
}

void TweenFactory::KillOn(Ref<const Tracked> target) {
    if (target) AllTweens().KillOn(*target);
}

void TweenFactory::CompleteOn(Ref<const Tracked> target) {
    if (target) AllTweens().CompleteOn(*target);
}

void TweenFactory::KillOwn() const { AllTweens().KillOwnedBy(_owner); }

Tween& TweenFactory::Add(std::unique_ptr<Tween> tween) const {
    Tween& added = AllTweens().Add(_owner, std::move(tween));
    added.ShowIfInstant();
    return added;
}

}  // namespace tarvelo::engine
