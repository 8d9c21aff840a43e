#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/game_components.h"

namespace tarvelo::engine {
class StateAnimator;
}

namespace tarvelo::pellix {

class CharacterAudioFacade;
class CharacterOneHandView;
class CharacterWeapon;
class LevelService;
struct GameComponents;

/// The player's figure. It aims for as long as its weapon has a charge, and gives the level up when none is left.
class Character : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, LevelService& level, engine::Vec2 position);
    /// Readies its weapon for the level.
    void Initialize();
    /// Readies the aim, the view of the hand that holds the weapon.
    void SetHandSelection() const;

    // The finger, in the world.
    void StartAiming(engine::Vec2 point) const;
    void RotateHand(engine::Vec2 point) const;
    void Shoot(InputState state) const;
    void StopAiming() const;

    // For the weapon.
    /// Spends a charge along the line of aim.
    void OnShooted() const;
    void OnThrow() const;
    void CheckBulletCounter() const;

private:
    engine::Ref<CharacterAudioFacade> _audioFacade;
    engine::Ref<CharacterOneHandView> _aimable;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<CharacterWeapon> _weapon;

    engine::Ref<LevelService> _levelService;
    GameComponents _gameComponents{};
};

}  // namespace tarvelo::pellix
