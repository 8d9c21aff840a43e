#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class StateAnimator;
}

namespace tarvelo::pellix {

/// The moods of a living hostage, as triggers of the animator below it. While idle it calls for help now and then.
/// The mood of the level's end is its last.
class HostagePetAnimator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize();

    void PlayIdle();
    void PlayFear() { SetMood("help_fear"); }
    void PlayLevelCompleted() { SetLastMood("level_complet"); }
    void PlayLevelFailed() { SetLastMood("level_failed"); }
    void PlayHelp();

private:
    void SetMood(const std::string& trigger);
    void SetLastMood(const std::string& trigger);
    engine::Routine CallForHelp();
    float GenerateNextHelpDelay() const;

    // Seconds of game time.
    float _initHelpDelay = 1.2F;
    float _minTimeBeforeHelp = 4;
    float _maxTimeBeforeHelp = 8;

    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::Coroutine> _idleStateCycle;
    bool _hasPlayedInitSequence = false;
    bool _isLevelOver = false;
};

}  // namespace tarvelo::pellix
