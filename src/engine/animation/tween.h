#pragma once

#include <functional>
#include <optional>

#include "engine/animation/curve.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {

enum class LoopType {
    Restart,
    BackAndForth,  // each way counts as one pass
    Incremental,   // each pass starts where the last one ended
};

/// A change over time, made by a `TweenFactory` and set up by the chain of calls that follows.
/// It reads its start value when its delay is over, and ends with its owner or with the thing it moves.
/// A `Ref` to it is empty once it has ended.
class Tween : public Tracked {
public:
    static constexpr int Endless = -1;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// An `Ease` or a curve over 0..1. Values use `Ease::OutQuad` unless told otherwise, and the rest is linear.
    Tween& Eased(Curve curve);
    Tween& Delay(float seconds);
    Tween& Loop(LoopType type, int passes = Endless);

    /// Goes by the end value instead of to it.
    Tween& Relative();

    /// Jumps to the end value now, and goes from there to the present one.
    Tween& From();

    Tween& Speed(float factor);
    Tween& OnClock(TimeBase base);

    /// Names the thing that a tween of a plain value moves.
    Tween& Moving(const Tracked& target);

    /// Puts it out of the reach of `KillOn` and `CompleteOn`. Its owner must then be what it moves.
    Tween& WithoutTarget();

    /// Stays after it has completed, so that it can be played again.
    Tween& Reusable();

    /// Each replaces the earlier one.
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    bool IsPlaying() const { return _isPlaying; }
    void Pause() { _isPlaying = false; }

    /// Goes on in the direction it had.
    void Play();

    /// Stops on reaching the start, without completing.
    void PlayBackwards();

    /// Both return to the start values and to the whole delay; `Rewind` waits there.
    void Restart();
    void Rewind();

    /// Seconds after the delay.
    void GoTo(float seconds);

protected:
    Tween(float duration, Ease ease) : _duration(std::max(duration, 0.0F)), _curve(ease) {}

    /// Reads the start value.
    virtual void Begin() {}

    /// `progress` is 0 at the start and 1 at the end, and leaves that range in an overshoot or an incremental loop.
    virtual void Apply(float progress) = 0;

    /// One pass of a loop is over and the next is about to be applied.
    virtual void EndPass(LoopType /*type*/, int /*pass*/) {}

    virtual bool Moves(const Tracked& thing) const { return _target == thing.Life(); }
    virtual bool IsOrphaned() const;

    float _duration;  // of one pass
    bool _isRelative = false;
    bool _isFrom = false;

private:
    friend class TweenFactory;
    friend class Tweener;
    friend class TweenSequence;

    /// Of all passes, without the delay.
    double Length() const;

    void Advance(float seconds);
    void MoveTo(double time);
    void Show();
    void Complete();
    void Finish();
    void Kill() { Expire(); }

    /// A tween without duration takes effect as it is made, so each call that changes it takes that back first.
    void ShowIfInstant();
    void TakeBack();

    Ref<const Tracked> _owner;
    std::optional<Lifetime> _target;
    std::optional<Lifetime> _sequence;  // which then does the playing

    Curve _curve;
    LoopType _loopType = LoopType::Restart;
    int _passes = 1;
    float _delay = 0;
    float _speed = 1;
    TimeBase _clock = TimeBase::Game;
    bool _isReusable = false;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    float _delayLeft = 0;
    double _time = 0;
    int _pass = 0;
    bool _hasBegun = false;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _isComplete = false;
};

/// For a routine: until the tween has ended or stands still.
inline Wait Finished(Ref<Tween> tween) {
    return Until([tween] { return !tween || !tween->IsPlaying(); });
}

}  // namespace tarvelo::engine
