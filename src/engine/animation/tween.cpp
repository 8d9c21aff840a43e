/*
 * Runs a tween's clock and turns the time into a progress for Apply. Advance uses up the delay,
 * MoveTo clamps and stores the time, and Show works out the pass and the eased progress within it;
 * Finish ends the tween and makes the completion call. The first Show calls Begin, which reads the
 * start value, and TakeBack undoes that so that the next one reads it afresh.
 */
#include "engine/animation/tween.h"

#include <limits>

namespace tarvelo::engine {

Tween& Tween::Eased(Curve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    _delayLeft = _delay = std::max(seconds, 0.0F);
    // A From tween keeps its start value on show while it waits.
    if (_delay > 0 && !_isFrom) TakeBack();
    return *this;
}

Tween& Tween::Loop(LoopType type, int passes) {
    _loopType = type;
    _passes = passes == Endless ? Endless : std::max(passes, 1);
    return *this;
}

Tween& Tween::Relative() {
    TakeBack();
    _isRelative = true;
    if (_isFrom) Show();
    ShowIfInstant();
    return *this;
}

Tween& Tween::From() {
    // Must come before the flag changes, as the flag tells TakeBack which end to return to.
    TakeBack();
    _isFrom = true;
    Show();
    return *this;
}

Tween& Tween::Speed(float factor) {
    _speed = std::max(factor, 0.0F);
    return *this;
}

Tween& Tween::OnClock(TimeBase base) {
    _clock = base;
    return *this;
}

Tween& Tween::Moving(const Tracked& target) {
    _target = target.Life();
    return *this;
}

Tween& Tween::WithoutTarget() {
    _target.reset();
    return *this;
}

Tween& Tween::Reusable() {
    _isReusable = true;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    _onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    _onComplete = std::move(call);
    return *this;
}

void Tween::Play() { _isPlaying = _isBackwards || !_isComplete; }

void Tween::PlayBackwards() {
    _isBackwards = true;
    _isPlaying = true;
    _isComplete = false;
}

void Tween::Restart() {
    Rewind();
    _isPlaying = true;
}

void Tween::Rewind() {
    _isPlaying = _isBackwards = _isComplete = false;
    _delayLeft = _delay;
    if (_hasBegun && !IsOrphaned()) MoveTo(0);
}

void Tween::GoTo(float seconds) {
    _delayLeft = 0;
    _isComplete = false;
    if (!IsOrphaned()) MoveTo(seconds);
}

bool Tween::IsOrphaned() const {
    return !_owner || (_target && !_target->IsAlive()) || (_sequence && !_sequence->IsAlive());
}

double Tween::Length() const {
    if (_duration == 0) return 0;
    return _passes == Endless ? std::numeric_limits<double>::infinity() : static_cast<double>(_duration) * _passes;
}

void Tween::Advance(float seconds) {
    seconds *= _speed;
    if (_isBackwards) {
        // Set before the move, so that an update call can still change it.
        _isPlaying = _time > seconds;
        MoveTo(_time - seconds);
        return;
    }

    // What the delay leaves of the step still counts: 0.25 seconds with 0.1 of delay left move it
    // by 0.15.
    const float waited = std::min(seconds, _delayLeft);
    _delayLeft -= waited;
    if (_delayLeft > 0) return;

    MoveTo(_time + (seconds - waited));
    if (_time >= Length()) Finish();
}

void Tween::MoveTo(double time) {
    time = std::clamp(time, 0.0, Length());
    // The first move has to show even time 0.
    if (_hasBegun && time == _time) return;

    _time = time;
    Show();
    if (_onUpdate && Life().IsAlive() && !IsOrphaned()) _onUpdate();
}

void Tween::Show() {
    if (!std::exchange(_hasBegun, true)) Begin();

    const double passesDone = _duration > 0 ? _time / _duration : std::max(_passes, 1);
    // The exact end of a pass still belongs to it: with a duration of 2, time 4 is pass 1 at t =
    // 1, not pass 2 at 0.
    const int pass = std::max(static_cast<int>(std::ceil(passesDone)) - 1, 0);
    const int lastPass = std::exchange(_pass, pass);
    if (pass > lastPass) EndPass(_loopType, lastPass);

    auto t = static_cast<float>(passesDone - pass);
    if (_loopType == LoopType::BackAndForth && pass % 2 == 1) t = 1 - t;
    Apply(_curve.Evaluate(t) + (_loopType == LoopType::Incremental ? static_cast<float>(pass) : 0));
}

void Tween::Complete() {
    if (IsOrphaned()) return Kill();
    if (_isComplete) return;

    _delayLeft = 0;
    // For an endless loop of duration 2 in pass 1, this is time 4.
    MoveTo(_passes == Endless ? static_cast<double>(_duration) * (_pass + 1) : Length());
    Finish();
}

void Tween::Finish() {
    if (!Life().IsAlive() || IsOrphaned() || std::exchange(_isComplete, true)) return;

    _isPlaying = false;
    // Killing only ends its life; the object stays in the Tweener until the end of an update, so
    // the call below can still be read.
    if (!_isReusable) Kill();
    // A copy, as the call may set another.
    if (const std::function<void()> call = _onComplete) call();
}

void Tween::ShowIfInstant() {
    if (_duration == 0 && _delay == 0) Show();
}

void Tween::TakeBack() {
    if (std::exchange(_hasBegun, false)) Apply(_isFrom ? 1 : 0);
}

}  // namespace tarvelo::engine
