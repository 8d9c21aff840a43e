/*
 * Lays tweens and calls out on one time line and drives them from the sequence's own progress.
 * Insert sets a step's start and end and takes over its playing; Apply compares the new time with
 * the one last shown and runs the steps forwards or backwards to it. IsDone keeps a step from
 * running twice until time goes back over it.
 */
#include "engine/animation/tween_sequence.h"

#include <stdexcept>

namespace tarvelo::engine {

TweenSequence& TweenSequence::Then(Tween& step) {
    _lastStart = _duration;
    return Insert(_lastStart, step);
}

TweenSequence& TweenSequence::With(Tween& step) { return Insert(_lastStart, step); }

TweenSequence& TweenSequence::ThenWait(float seconds) {
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0F);
    return *this;
}

TweenSequence& TweenSequence::ThenCall(std::function<void()> call) {
    _lastStart = _duration;
    if (call) _steps.push_back({.Start = _duration, .End = _duration, .Call = std::move(call)});
    return *this;
}

TweenSequence& TweenSequence::Insert(float start, Tween& step) {
    if (step._passes == Endless) throw std::invalid_argument("a step of a sequence cannot loop endlessly");

    // An instant step has already taken effect, which must wait for its turn.
    if (!step._isFrom) step.TakeBack();
    step._sequence = Life();
    // Otherwise completing would kill the step, and the sequence with it.
    step._isReusable = true;

    // A start of 1, a delay of 0.5 and two passes of 2 seconds give 1.5 to 5.5.
    start += step._delay;
    const float end = start + static_cast<float>(step.Length());
    _steps.push_back({.Start = start, .End = end, .Played = step});
    _duration = std::max(_duration, end);
    return *this;
}

void TweenSequence::Apply(float progress) {
    const float time = Clamp01(progress) * _duration;
    if (time < std::exchange(_shownTime, time)) {
        RunBackwardsTo(time);
    } else {
        RunForwardsTo(time);
    }
}

void TweenSequence::EndPass(LoopType type, int pass) {
    const bool wasReturning = type == LoopType::BackAndForth && pass % 2 == 1;
    // Steps at the end of the pass would be skipped if a frame jumped over it.
    if (!wasReturning) Apply(1);
    if (wasReturning || type != LoopType::BackAndForth) Apply(0);
}

void TweenSequence::RunForwardsTo(float time) {
    for (Step& step : _steps) {
        // Any step may end the sequence, or destroy what the next one moves.
        if (!Life().IsAlive() || IsOrphaned()) return;
        if (step.IsDone || time < step.Start) continue;

        step.IsDone = time >= step.End;
        if (step.Call) {
            step.Call();
        } else if (step.IsDone) {
            step.Played->Complete();
        } else {
            step.Played->MoveTo(time - step.Start);
        }
    }
}

void TweenSequence::RunBackwardsTo(float time) {
    // Last step first, so that where several move one thing the earliest start value is left.
    for (auto step = _steps.rbegin(); step != _steps.rend() && Life().IsAlive() && !IsOrphaned(); ++step) {
        if (time > step->End) continue;

        step->IsDone = false;
        // MoveTo clamps a time before the start to 0. Calls are not made on the way back, only
        // readied for the next run forwards.
        if (step->Played && step->Played->_hasBegun) step->Played->GoTo(time - step->Start);
    }
}

bool TweenSequence::Moves(const Tracked& thing) const {
    const auto movesIt = [&](const Step& step) { return step.Played && step.Played->Moves(thing); };
    return Tween::Moves(thing) || std::ranges::any_of(_steps, movesIt);
}

bool TweenSequence::IsOrphaned() const {
    const auto isLost = [](const Step& step) { return !step.Call && (!step.Played || step.Played->IsOrphaned()); };
    return Tween::IsOrphaned() || std::ranges::any_of(_steps, isLost);
}

}  // namespace tarvelo::engine
