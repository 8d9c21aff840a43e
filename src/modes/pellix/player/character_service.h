#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::pellix {

class Character;
class CharacterPoint;
class LevelService;
class PlayerInput;
struct GameComponents;

/// Puts one of its `characterPrefabs` on the level's `CharacterPoint`, and gives the player control of it.
class CharacterService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CreateCharacter(const GameComponents& game, LevelService& level);
    Character& GetCharacter() const { return *_currentCharacter; }

private:
    engine::Routine EnableInput(engine::Ref<PlayerInput> input);

    std::vector<engine::Template<Character>> _characterPrefabs;

    engine::Ref<CharacterPoint> _characterPoint;
    engine::Ref<Character> _currentCharacter;
};

}  // namespace tarvelo::pellix
