/*
 * Drives the hostage's moods through animator triggers, with one coroutine that calls for help
 * while it is idle. PlayIdle starts that cycle and SetMood ends it. Once a mood of the level's end
 * has played, later moods are ignored.
 */
#include "modes/pellix/hostages/hostage_pet_animator.h"

#include <utility>

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace tarvelo::pellix {

using namespace engine;

void HostagePetAnimator::Describe(Fields& fields) {
    fields.Optional("initHelpDelay", _initHelpDelay);
    fields.Optional("minTimeBeforeHelp", _minTimeBeforeHelp);
    fields.Optional("maxTimeBeforeHelp", _maxTimeBeforeHelp);
}

void HostagePetAnimator::Initialize() {
    _animator = Object().GetComponentInChildren<StateAnimator>(Inactive::Include);
    _hasPlayedInitSequence = false;
    PlayIdle();
}

void HostagePetAnimator::PlayIdle() {
    if (_isLevelOver) return;
    _animator->SetTrigger("help_idle");
    // A repeated idle keeps the running cycle, so its wait does not start again.
    if (!_idleStateCycle) _idleStateCycle = StartCoroutine(CallForHelp());
}

void HostagePetAnimator::PlayHelp() { _animator->SetTrigger("help"); }

void HostagePetAnimator::SetMood(const std::string& trigger) {
    // Clearing the handle lets a later PlayIdle start a new cycle.
    StopCoroutine(std::exchange(_idleStateCycle, nullptr));
    if (!_isLevelOver) _animator->SetTrigger(trigger);
}

void HostagePetAnimator::SetLastMood(const std::string& trigger) {
    SetMood(trigger);
    // Set after the mood, or SetMood would drop this last trigger too.
    _isLevelOver = true;
}

Routine HostagePetAnimator::CallForHelp() {
    // With the defaults the first cycle calls after 1.2 seconds, while one started again after
    // fear waits 4 to 8.
    const bool isFirstCall = !std::exchange(_hasPlayedInitSequence, true);
    co_await Seconds(isFirstCall ? _initHelpDelay : GenerateNextHelpDelay());
    while (true) {
        PlayHelp();
        co_await Seconds(GenerateNextHelpDelay());
    }
}

float HostagePetAnimator::GenerateNextHelpDelay() const {
    return CosmeticRandom().Range(_minTimeBeforeHelp, _maxTimeBeforeHelp);
}

}  // namespace tarvelo::pellix
