#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace tarvelo::engine {

/// Keeps all tweens, and updates them once a frame in the order they were made. One that throws is ended.
class Tweener {
public:
    Tween& Add(const Tracked& owner, std::unique_ptr<Tween> tween);
    void Update();

    /// These two concern the tweens that move the thing, whoever owns them, and the sequences that hold such a one.
    void KillOn(const Tracked& target);
    void CompleteOn(const Tracked& target);

    void KillOwnedBy(const Tracked& owner);
    void KillAll();

    /// Those that have not ended, without the steps of sequences.
    int Count() const;

private:
    /// Leaves out the steps of sequences, and what is made meanwhile.
    void ForEach(const std::function<void(Tween&)>& visit) const;

    std::vector<std::unique_ptr<Tween>> _tweens;
};

Tweener& AllTweens();

}  // namespace tarvelo::engine
