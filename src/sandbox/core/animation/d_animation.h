#pragma once

#include "engine/animation/tween.h"
#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

enum class AnimationPlayMode { PlayOnEnable, PlayByScript };

/// A range of seconds that several animations share.
struct DurationData {
    engine::Vec2 Value;

    void Describe(engine::Fields& fields);
};

/// Base of the components with which a designer animates something by one tween.
/// `to`, `duration` and the three delays are each a number, or a range `[least, most]` to draw from.
class DAnimation : public engine::Component {
public:
    engine::Event<> Tick;
    engine::Event<> Completed;

    void Describe(engine::Fields& fields) override;

    /// Goes on from where it is.
    DAnimation& Play() { return Begin(false); }

    /// Afresh, to that point.
    DAnimation& Play(engine::Vec2 endPoint, std::function<void()> onComplete = {});
    DAnimation& Restart() { return Begin(true); }

    /// Makes a new tween, which starts from how the target is now.
    DAnimation& ReInit(bool killPrevious = false);

    /// Pauses; or, where loops have a pause between them, lets the present swing be the last.
    void Stop();
    void Kill();

    /// Puts the target back as it was at the start.
    void KillTo0();

    /// Its own object, unless it was given another.
    engine::GameObject& Target() const { return _target ? *_target : Object(); }
    DAnimation& SetTarget(engine::Ref<engine::GameObject> target);
    DAnimation& SetDuration(float seconds);
    DAnimation& SetUpdateType(engine::TimeBase clock);
    virtual void SetEndPoint(engine::Vec2 /*endPoint*/) {}

    bool IsPlaying() const { return _currentTween && _currentTween->IsPlaying(); }
    bool IsJustBorn() const { return _plays == 0 || !_currentTween; }
    bool IsLooped() const { return _loops > 1 || _loops == engine::Tween::Endless; }
    bool HasStartDelay() const { return _startDelay != engine::Vec2{}; }

    /// Until the last of the animations that follow it has ended.
    float ChainDuration();

    /// The shortest of the animations that follow it, or without any itself.
    DAnimation& LastTweenInChain();

protected:
    static float Draw(engine::Vec2 range);

    virtual engine::Tween& CreateTween() = 0;

    /// As a loop turns back.
    virtual void OnLoop() {}
    virtual void OnReset() {}
    virtual void OnBeforePlayAndInit() {}
    virtual void OnBeforeFirstPlayAndInit() {}
    virtual void OnSetTarget() {}

    /// Both are drawn when first needed.
    float CalculatedDuration();
    float CalculatedTo();

    bool IsFrom() const { return _isFrom; }
    bool IsLocal() const { return _isLocal; }

private:
    void OnEnable() override;

    DAnimation& Begin(bool fromStart);
    void InitAnimation();
    engine::Routine PlayRoutine(bool fromStart);
    engine::Routine LoopRoutine();
    engine::Wait Pause(float seconds) const { return {_clock, seconds}; }
    void Complete();

    engine::Ref<engine::GameObject> _target;
    engine::Vec2 _to{1, 1};
    engine::Vec2 _duration{0.5F, 0.5F};
    engine::Config<DurationData> _durationData;  // takes the place of `_duration`
    engine::Vec2 _startDelay;
    engine::Vec2 _delayBetweenYoyo;
    engine::Vec2 _delayBetweenCycles;
    int _loops = 1;  // there and back counts as two; -1 is endless
    engine::Curve _ease = engine::Ease::InOutSine;
    engine::TimeBase _clock = engine::TimeBase::Game;
    AnimationPlayMode _playMode = AnimationPlayMode::PlayOnEnable;
    std::vector<engine::Ref<DAnimation>> _onComplete;
    bool _isRelative = false;
    bool _isFrom = false;
    bool _isLocal = false;
    bool _isIncremental = false;
    bool _destroyOnFinish = false;

    engine::Ref<engine::Tween> _currentTween;
    engine::Ref<engine::Coroutine> _basePlayAndReplayCoroutine;
    engine::Ref<engine::Coroutine> _loopCoroutine;
    std::optional<float> _calculatedDuration;
    std::optional<float> _calculatedTo;
    bool _isCustomDuration = false;
    int _animationLoops = 0;
    int _plays = 0;
};

}  // namespace tarvelo::sandbox
