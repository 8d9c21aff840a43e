/*
 * Passes control of one character to the player and back. Construct ties the mark's tap to
 * StartControll and the exit button to StopControll; starting builds, fills and enters a
 * controller, and stopping exits and destroys it. _underControll guards both, so repeated calls do
 * nothing, and a death ends in the same StopControll.
 */
#include "sandbox/characters/control/controll_interlayer.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/control/player.h"
#include "sandbox/characters/control/player_character_controll.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/scene/buttons/scaled_button.h"
#include "sandbox/scene/controls/input_preset.h"
#include "sandbox/scene/levels/reloader.h"
#include "services/events/ingame_events.h"

namespace tarvelo::sandbox {

using namespace engine;

void ControllInterlayer::Describe(Fields& fields) {
    fields.Required("playerTemplate", _playerTemplate);
    fields.Required("characterParent", _characterParent);
    fields.Required("playableCharacterMark", _playableCharacterMark);
    fields.Required("characterInteractionTrigger", _characterInteractionTrigger);
    fields.Required("aiEnemyTarget", _aiEnemyTarget);
    fields.Required("inputConfig", _inputConfig);
    fields.Required("mainBody", _mainBody);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("character", _character);
}

void ControllInterlayer::Construct(GameComponets& gameComponets) {
    _gameComponets = gameComponets;
    _aiEnemyTarget->Construct(gameComponets.AIEnemyHasher);
    // Remembered so that OnDestroy skips StopControll, which reaches for objects beyond this one,
    // when the level is being reloaded.
    gameComponets.Reloader->BeforeReload.Subscribe(this, [this] { _reload = true; });

    _inputListener = Object().GetComponentInChildren<IInputListener>();
    if (!_inputListener) {
        LogError("Can`t find {0}", "IInputListener");
        // Removed before it subscribes to the mark, so a tap does not start control without a
        // listener to feed.
        DestroyComponent(this);
        return;
    }
    _playableCharacterMark->OnClick.Subscribe(this, &ControllInterlayer::StartControll);
    gameComponets.ExitCharacterButton->OnClick.Subscribe(this, &ControllInterlayer::StopControll);
}

void ControllInterlayer::StartControll() {
    if (_underControll || _character->IsDead()) return;
    // Has to come before OnEnter: a character taken over in a seat announces it there, and
    // SetOnFoot(false) then switches the interaction trigger off again. Done afterwards, this
    // would leave the trigger on for someone seated.
    ShowAsControlled(true);

    _playerCharacterControll = Instantiate(_playerTemplate, _characterParent);
    PlayerCharacterControll& controll = *_playerCharacterControll;
    // Construct goes before Setup, because its Init() looks for a listener under the controller's
    // own object and stores the result; Setup then puts the character's listener in its place.
    controll.Construct(*_gameComponets);
    controll.Player()->Setup(_mainBody, _character);
    controll.Setup(_mainBody, _inputConfig, _puppetRotator, _inputListener, _aiEnemyTarget,
                   _characterInteractionTrigger);
    controll.OnEnter();

    _underControll = true;
    _inputListener->OnDie().Subscribe(this, &ControllInterlayer::OnCharacterDie);
}

void ControllInterlayer::StopControll() {
    if (!std::exchange(_underControll, false)) return;

    if (const Ref<PlayerCharacterControll> controll = std::exchange(_playerCharacterControll, nullptr)) {
        controll->OnExit();
        Destroy(controll->Object());
    }
    _inputListener->OnDie().Unsubscribe(this);
    ShowAsControlled(false);
}

void ControllInterlayer::ShowAsControlled(bool isControlled) const {
    // The mark returns only over a living character, as StartControll refuses a dead one.
    _playableCharacterMark->Object().SetActive(!isControlled && !_character->IsDead());
    _characterInteractionTrigger->Object().SetActive(isControlled);
    if (const auto banners = _gameComponets->IngameEventsPresenter) banners->SetActiveView(!isControlled);
}

void ControllInterlayer::OnCharacterDie() {
    // Must precede StopControll, which clears _playerCharacterControll and destroys its object.
    _playerCharacterControll->Player()->OnPlayerDie();
    StopControll();
}

void ControllInterlayer::OnDestroy() {
    if (!_reload) StopControll();
}

}  // namespace tarvelo::sandbox
