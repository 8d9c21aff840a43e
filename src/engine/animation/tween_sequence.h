#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace tarvelo::engine {

/// Plays tweens one after another, on its own clock. Add the steps before it starts, and only then set up the whole.
/// It ends as soon as the target of any step is gone.
class TweenSequence : public Tween {
public:
    TweenSequence() : Tween(0, Ease::Linear) {}

    /// After all that is there. A step cannot loop endlessly.
    TweenSequence& Then(Tween& step);

    /// Along with the last step.
    TweenSequence& With(Tween& step);

    TweenSequence& ThenWait(float seconds);
    TweenSequence& ThenCall(std::function<void()> call);

private:
    /// Either a tween or a call.
    struct Step {
        float Start;
        float End;
        Ref<Tween> Played{};
        std::function<void()> Call{};
        bool IsDone = false;
    };

    void Apply(float progress) override;
    void EndPass(LoopType type, int pass) override;
    bool Moves(const Tracked& thing) const override;
    bool IsOrphaned() const override;

    TweenSequence& Insert(float start, Tween& step);
    void RunForwardsTo(float time);
    void RunBackwardsTo(float time);

    std::vector<Step> _steps;
    float _lastStart = 0;
    float _shownTime = 0;
};

}  // namespace tarvelo::engine
