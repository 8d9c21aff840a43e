/*
 * Plays one tween for a component, once or in loops, and starts the animations that follow it.
 * Play and Restart go through Begin to PlayRoutine, which runs the hooks, waits out the start
 * delay, makes the tween if needed and then plays it or leaves it to LoopRoutine. Complete
 * restarts the followers and raises Completed. Derived classes supply the tween through
 * CreateTween and may fill in the hooks.
 */
#include "sandbox/core/animation/d_animation.h"

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "sandbox/core/d_math.h"
#include "sandbox/core/enumerable.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Seconds added to the duration when the target is to be destroyed: with a duration of 0.5 it goes
// 0.6 after the request.
constexpr float KILL_DELAY = 0.1F;

}  // namespace

void DurationData::Describe(Fields& fields) { fields.Required("value", Value); }

void DAnimation::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("to", _to);
    fields.Optional("duration", _duration);
    fields.Optional("durationData", _durationData);
    fields.Optional("startDelay", _startDelay);
    fields.Optional("delayBetweenYoyo", _delayBetweenYoyo);
    fields.Optional("delayBetweenCycles", _delayBetweenCycles);
    fields.Optional("loops", _loops);
    fields.Optional("ease", _ease);
    fields.Optional("clock", _clock);
    fields.Optional("playMode", _playMode);
    fields.Optional("onComplete", _onComplete);
    fields.Optional("isRelative", _isRelative);
    fields.Optional("isFrom", _isFrom);
    fields.Optional("isLocal", _isLocal);
    fields.Optional("isIncremental", _isIncremental);
    fields.Optional("destroyOnFinish", _destroyOnFinish);
}

void DAnimation::OnEnable() {
    if (_playMode == AnimationPlayMode::PlayByScript) return;
    if (_currentTween) {
        KillTo0();
        _calculatedTo.reset();
        // With the count at zero the coming play is a first one again, so the start delay applies
        // anew.
        _plays = 0;
        OnReset();
    }
    Play();
}

DAnimation& DAnimation::Play(Vec2 endPoint, std::function<void()> onComplete) {
    // The end point goes in first because ReInit makes the tween.
    SetEndPoint(endPoint);
    if (onComplete) Completed.Subscribe(this, std::move(onComplete));
    return ReInit(true).Play();
}

DAnimation& DAnimation::ReInit(bool killPrevious) {
    _plays = 0;
    OnReset();
    if (killPrevious) Kill();
    InitAnimation();
    return *this;
}

void DAnimation::Stop() {
    if (!_currentTween) return;
    if (Draw(_delayBetweenCycles) <= 0) _currentTween->Pause();
    StopCoroutine(_loopCoroutine);
}

void DAnimation::Kill() {
    StopCoroutine(_loopCoroutine);
    Tweens().Kill(_currentTween);
}

void DAnimation::KillTo0() {
    // Rewinding must come before Kill, while the tween can still write to the target.
    if (_currentTween) _currentTween->GoTo(0);
    Kill();
}

DAnimation& DAnimation::SetTarget(Ref<GameObject> target) {
    _target = target;
    OnSetTarget();
    return *this;
}

DAnimation& DAnimation::SetDuration(float seconds) {
    // The flag lets this value outlast InitAnimation, which otherwise clears the duration for a
    // new draw.
    _isCustomDuration = true;
    _calculatedDuration = seconds;
    return *this;
}

DAnimation& DAnimation::SetUpdateType(TimeBase clock) {
    if (!_currentTween) throw std::logic_error("Cant set update type for tween if CurrentTween = null");
    _clock = clock;
    _currentTween->OnClock(clock);
    return *this;
}

float DAnimation::ChainDuration() {
    if (EnumerableSugar::IsNullOrEmpty(_onComplete)) return CalculatedDuration();

    float longest = 0;
    // Followers start together, so only the longest counts: 1 second followed by chains of 2 and 3
    // gives 4.
    for (const Ref<DAnimation>& next : _onComplete) longest = std::max(longest, next->ChainDuration());
    return CalculatedDuration() + longest;
}

DAnimation& DAnimation::LastTweenInChain() {
    if (EnumerableSugar::IsNullOrEmpty(_onComplete)) return *this;
    return *std::ranges::min(_onComplete, {}, &DAnimation::CalculatedDuration);
}

float DAnimation::Draw(Vec2 range) { return range.X == range.Y ? range.X : DMath::RandomFloat(range); }

float DAnimation::CalculatedDuration() {
    // The draw is kept so that the tween and the loop's waits agree. From a range of 1 to 2, a
    // draw of 1.4 stays 1.4 until InitAnimation clears it.
    if (!_calculatedDuration) _calculatedDuration = Draw(_durationData ? _durationData->Value : _duration);
    return *_calculatedDuration;
}

float DAnimation::CalculatedTo() {
    // This draw lasts longer than the duration's: a new tween keeps it, and only OnEnable clears
    // it.
    if (!_calculatedTo) _calculatedTo = Draw(_to);
    return *_calculatedTo;
}

DAnimation& DAnimation::Begin(bool fromStart) {
    // Two play routines must not overlap. A call during the start delay drops the waiting one and
    // begins the wait again.
    StopCoroutine(_basePlayAndReplayCoroutine);
    _basePlayAndReplayCoroutine = StartCoroutine(PlayRoutine(fromStart));
    return *this;
}

void DAnimation::InitAnimation() {
    if (!_isCustomDuration) _calculatedDuration.reset();
    if (_currentTween) {
        // The old tween may run to its end, but no longer speaks for this animation.
        _currentTween->OnUpdate({}).OnComplete([old = _currentTween] { TweenFactory::Kill(old); });
        // An idle tween would not reach the end that frees it, so it is killed now, before
        // _currentTween is replaced.
        if (!IsPlaying()) Kill();
    }

    Tween& tween = CreateTween().Eased(_ease).OnClock(_clock).Reusable().OnUpdate([this] { Tick(); });
    if (_isRelative) tween.Relative();
    if (_isIncremental) tween.Loop(LoopType::Incremental);
    // In a loop the tween reaches its end on every forward swing, which must not start the
    // followers, so only a single play completes this way.
    if (_loops == 1) tween.OnComplete([this] { Complete(); });
    if (_loops == 1 && _destroyOnFinish) Destroy(Target(), CalculatedDuration() + KILL_DELAY);
    _currentTween = tween;
}

Routine DAnimation::PlayRoutine(bool fromStart) {
    // Read before _plays is raised below, as it decides on both the first-play hook and the start
    // delay.
    const bool isFirst = IsJustBorn();
    if (isFirst) OnBeforeFirstPlayAndInit();
    OnBeforePlayAndInit();
    if (!Target().IsActiveSelf()) co_return;
    if (isFirst && HasStartDelay()) co_await Pause(Draw(_startDelay));

    // A relative tween is made anew for each play, so that it is measured from where the target is
    // now.
    if (!_currentTween || _isRelative) InitAnimation();
    ++_plays;
    if (IsLooped()) {
        StopCoroutine(_loopCoroutine);
        _loopCoroutine = StartCoroutine(LoopRoutine());
    } else {
        fromStart ? _currentTween->Restart() : _currentTween->Play();
    }
}

Routine DAnimation::LoopRoutine() {
    _animationLoops = 0;
    while (_currentTween && (_loops == Tween::Endless || _animationLoops < _loops)) {
        _currentTween->Restart();
        // Covers the swing out and the hold at the far end: 0.5 seconds with a yoyo delay of 0.2
        // turns back after 0.7.
        co_await Pause(CalculatedDuration() + Draw(_delayBetweenYoyo));
        // The tween may have gone during the wait.
        if (!_currentTween) co_return;

        OnLoop();
        _currentTween->PlayBackwards();
        co_await Pause(CalculatedDuration());
        // A round is one swing out and one back, so with _loops at 4 the count goes to 2, then 4,
        // and the loop ends.
        _animationLoops += 2;
        if (_animationLoops == _loops && _destroyOnFinish) {
            Complete();
            Destroy(Target(), CalculatedDuration() + KILL_DELAY);
        }
        // The rest is drawn again each round, and zero goes straight on to the next.
        if (const float rest = Draw(_delayBetweenCycles); rest > 0) co_await Pause(rest);
    }
}

void DAnimation::Complete() {
    // The followers are restarted before Completed is raised, and empty entries are skipped.
    for (const Ref<DAnimation>& next : _onComplete) {
        if (next) next->Restart();
    }
    Completed();
}

}  // namespace tarvelo::sandbox
