/*
 * Owns the tweens and passes each request on to those that are alive and not played by a sequence.
 * Ended tweens stay in the list until the end of Update, so a tween may end itself or others
 * during a visit without being destroyed under the caller.
 */
#include "engine/animation/tweener.h"

#include "engine/core/log.h"

namespace tarvelo::engine {

Tween& Tweener::Add(const Tracked& owner, std::unique_ptr<Tween> tween) {
    tween->_owner = owner;
    return *_tweens.emplace_back(std::move(tween));
}

void Tweener::Update() {
    ForEach([](Tween& tween) {
        if (tween.IsOrphaned()) return tween.Kill();
        if (!tween.IsPlaying()) return;
        try {
            tween.Advance(Time().Delta(tween._clock));
        } catch (const std::exception& failure) {
            LogFailure(tween._owner.Get(), failure);
            tween.Kill();
        }
    });
    // Steps are not visited above, but go here once their sequence has ended, as they are then
    // orphaned.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->Life().IsAlive() || tween->IsOrphaned(); });
}

void Tweener::KillOn(const Tracked& target) {
    ForEach([&](Tween& tween) {
        if (tween.Moves(target)) tween.Kill();
    });
}

void Tweener::CompleteOn(const Tracked& target) {
    // A completion may destroy the target.
    ForEach([thing = Ref<const Tracked>(target)](Tween& tween) {
        if (thing && tween.Moves(*thing)) tween.Complete();
    });
}

void Tweener::KillOwnedBy(const Tracked& owner) {
    ForEach([&](Tween& tween) {
        if (tween._owner.Get() == &owner) tween.Kill();
    });
}

void Tweener::KillAll() {
    ForEach([](Tween& tween) { tween.Kill(); });
}

int Tweener::Count() const {
    int count = 0;
    ForEach([&](const Tween& tween) { count += tween.IsOrphaned() ? 0 : 1; });
    return count;
}

void Tweener::ForEach(const std::function<void(Tween&)>& visit) const {
    // Goes by index up to a count fixed beforehand, since a visit may add tweens and so move the
    // list's storage.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween& tween = *_tweens[i];
        if (tween.Life().IsAlive() && !tween._sequence) visit(tween);
    }
}

}  // namespace tarvelo::engine
