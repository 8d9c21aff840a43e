#pragma once

#include <functional>
#include <string>

#include "engine/animation/skeleton/animator.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/event_reward_roles.h"

namespace tarvelo::shell {
class CompositeMaster;
}

namespace tarvelo::services {

/// Plays the cage's clips on one track of its figure.
class CageAnimator {
public:
    void Describe(engine::Fields& fields);
    void SetSkeleton(engine::Animator& skeletonAnimation) { _skeletonAnimation = skeletonAnimation; }
    void StartAnimation(const std::string& name, bool loop, float mix);
    void PlayOpen() { StartAnimation(_openAnimationName, false, 0.2F); }
    void PlayDance() { StartAnimation(_danceAnimationName, true, 0.2F); }

private:
    std::string _openAnimationName = "open";
    std::string _danceAnimationName = "dance";
    engine::Ref<engine::Animator> _skeletonAnimation;
    int _trackIndex = 0;
};

/// The cage and who is in it: opened by a player who carries the key, and the rescued one dances and is unlocked.
class CagedManPresenter : public shell::CoroutineHost<> {
public:
    static constexpr double TimeBetweenAnimations = 4.6;
    static constexpr double ActionDelay = 2.12;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::CompositeMaster& compositeMaster, shell::IHintDisabler* hintDisabler,
                   std::function<void()> onReleased);
    bool IsReleased() const { return _released; }
    bool IsOpening() const { return _isOpening; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Release();

    engine::Ref<engine::Collider> _openTrigger;
    CageAnimator _animator;
    engine::Ref<engine::Animator> _skeletonAnimation;
    shell::IHintDisabler* _hintDisabler = nullptr;
    shell::CompositeMaster* _compositeMaster = nullptr;
    bool _released = false;
    bool _isOpening = false;
    std::function<void()> _onReleased;
};

/// The key: it falls to its point, and a player who walks over it takes it along.
class KeyPresenter : public shell::CoroutineHost<> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::GameObject> finishPoint);
    /// Shows it, and lets it drop to the height of its point.
    void Fall();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> _collider;
    engine::Vec2 _positionOffset{0, 2.6F};
    float _duration = 0.6F;
    engine::Ref<engine::GameObject> _finishPoint;
    engine::Ref<engine::GameObject> _playerTransform;
    shell::IKeyKeeper* _keyKeeper = nullptr;
};

/// Shows the cage when the last wave is won, and the key some seconds later; the window follows the release.
class GrimholdEventRewardHandler : public shell::IGrimholdEventRewardHandler {
public:
    static constexpr double Seconds = 5.833;

    void Construct(shell::ICoroutine& coroutine, KeyPresenter& keyPresenter, CagedManPresenter& cagedManPresenter,
                   shell::IEventWindowDisplay* eventWindowDisplay);
    void ShowReward() override;
    void OnReleased();

private:
    engine::Routine DropTheKey();

    shell::ICoroutine* _coroutine = nullptr;
    engine::Ref<KeyPresenter> _keyPresenter;
    engine::Ref<CagedManPresenter> _cagedManPresenter;
    shell::IEventWindowDisplay* _eventWindowDisplay = nullptr;
};

/// The rescue event's reward in the base-defence scene: the cage, its key and where the key falls.
class GrimholdEventRewardPresenter : public shell::CoroutineHost<> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::CompositeMaster& compositeMaster, shell::IHintDisabler* hintDisabler,
                   shell::IEventWindowDisplay* eventWindowDisplay);
    shell::IGrimholdEventRewardHandler& EventRewardHandler() { return _eventRewardHandler; }

private:
    engine::Ref<CagedManPresenter> _cagedManPresenter;
    engine::Ref<KeyPresenter> _keyPresenter;
    engine::Ref<engine::GameObject> _finishPoint;
    GrimholdEventRewardHandler _eventRewardHandler;
};

}  // namespace tarvelo::services
