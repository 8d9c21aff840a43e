/*
 * Hands the steered character to the revive system when it dies or when the level's car is
 * destroyed. Construct and Setup both have to run before either happens.
 */
#include "sandbox/characters/control/player.h"

#include "sandbox/characters/character.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/rules/revive_system.h"

namespace tarvelo::sandbox {

using namespace engine;

void Player::Construct(SignalBus& signalBus, ReviveSystem& reviveSystem) {
    _signalBus = signalBus;
    _reviveSystem = reviveSystem;
    // A rider who outlives the level's vehicle is replaced along with it.
    signalBus.CarDestroyed.Subscribe(this, &Player::AwaitRevive);
}

void Player::Setup(Ref<GameObject> mainBody, Ref<Character> character) {
    _mainBody = mainBody;
    _character = character;
}

void Player::OnPlayerDie() const {
    // Goes first, so that whoever hears of the death finds the revive already set up.
    AwaitRevive();
    _signalBus->OnPlayerDead();
}

void Player::AwaitRevive() const { _reviveSystem->Init(_character->Object(), _mainBody->Position()); }

}  // namespace tarvelo::sandbox
