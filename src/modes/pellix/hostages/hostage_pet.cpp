#include "modes/pellix/hostages/hostage_pet.h"

#include <utility>

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "modes/pellix/sound/pellix_audio.h"

namespace tarvelo::pellix {

using namespace engine;

void HostagePet::Describe(Fields& fields) {
    fields.Optional("initHelpDelay", _initHelpDelay);
    fields.Optional("minTimeBeforeHelp", _minTimeBeforeHelp);
    fields.Optional("maxTimeBeforeHelp", _maxTimeBeforeHelp);
}

void HostagePet::Construct(PellixAudioService& audio) {
    _animator = Object().GetComponent<StateAnimator>();
    Object().GetComponent<PellixAudioAnimationLinker>()->Construct(audio);
}

void HostagePet::PlayIdle() {
    SetMood("help_idle");
    if (!_isLevelOver) _idleStateCycle = StartCoroutine(CallForHelp());
}

void HostagePet::SetMood(const std::string& trigger) {
    StopCoroutine(_idleStateCycle);
    if (!_isLevelOver) _animator->SetTrigger(trigger);
}

void HostagePet::SetLastMood(const std::string& trigger) {
    SetMood(trigger);
    _isLevelOver = true;
}

Routine HostagePet::CallForHelp() {
    const bool isFirstCall = !std::exchange(_hasPlayedInitSequence, true);
    co_await Seconds(isFirstCall ? _initHelpDelay : GenerateNextHelpDelay());
    while (true) {
        _animator->SetTrigger("help");
        co_await Seconds(GenerateNextHelpDelay());
    }
}

float HostagePet::GenerateNextHelpDelay() const {
    return CosmeticRandom().Range(_minTimeBeforeHelp, _maxTimeBeforeHelp);
}

}  // namespace tarvelo::pellix
