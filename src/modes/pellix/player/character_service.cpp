/*
 * Picks a random prefab, creates the character under this object and places it at the point found
 * among the object's children. The character is constructed, initialized and given its hand before
 * the player input receives it, so no press can reach a half-built one.
 */
#include "modes/pellix/player/character_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/levels/point.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/toolkit/game_factory.h"

namespace tarvelo::pellix {

using namespace engine;

void CharacterService::Describe(Fields& fields) { fields.Required("characterPrefabs", _characterPrefabs); }

void CharacterService::CreateCharacter(const GameComponents& game, LevelService& level) {
    _characterPoint = Object().GetComponentInChildren<CharacterPoint>();
    _currentCharacter = game.GameFactory->Create(Random().Pick(_characterPrefabs), Object());
    _currentCharacter->Construct(game, level, _characterPoint->GetPosition());
    _currentCharacter->Initialize();
    _currentCharacter->SetHandSelection();

    game.PlayerInput->Construct(*_currentCharacter, *game.Camera);
    StartCoroutine(EnableInput(game.PlayerInput));
}

Routine CharacterService::EnableInput(Ref<PlayerInput> input) {
    // Input ignores presses while disabled, so one that arrives before the next frame starts no
    // aim. `Construct` must already have run, as leaving `Hold` here calls the input's character.
    input->ChangeState(InputState::Disable);
    co_await NextFrame();
    input->ChangeState(InputState::Enable);
}

}  // namespace tarvelo::pellix
