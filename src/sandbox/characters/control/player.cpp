#include "sandbox/characters/control/player.h"

#include "sandbox/core/signal_bus.h"

namespace tarvelo::sandbox {

using namespace engine;

void Player::Setup(Ref<GameObject> mainBody, Ref<Character> character) {
    _mainBody = mainBody;
    _character = character;
}

void Player::OnPlayerDie() const { _signalBus->OnPlayerDead(); }

}  // namespace tarvelo::sandbox
