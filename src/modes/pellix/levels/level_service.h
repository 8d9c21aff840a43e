#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "modes/pellix/scene/background_image_setter.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class Character;
class CharacterService;
class EnemiesService;
class HostageService;
class ObstacleService;
class PellixWalletPresenter;

enum class LevelState { Playing, Win, Lose };

/// One level: builds what its markers ask for, and is won or lost once.
class LevelService : public engine::Component, public shell::IInitializable, public shell::IActivable {
public:
    /// On a win only.
    engine::Event<> Finished;

    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game) { _gameComponets = game; }
    void Initialize() override;
    void StartBulletMiniGame();

    void Activate() override;
    void Deactivate() override;

    pellix::BackgroundType BackgroundType() const { return _backgroundType; }
    /// Shots, knives or throws.
    int BulletsForLevel() const { return _bulletsForLevel; }
    LevelState State() const { return _levelState; }
    Character& GetCharacter() const;

    void CompleteLevel(bool isBoss);
    void FailLevel();
    /// Gives the last charge `delay` seconds of game time to win the level.
    void PreFailLevel();

private:
    float _delay = 2;
    pellix::BackgroundType _backgroundType{};
    int _bulletsForLevel = 5;

    LevelState _levelState = LevelState::Playing;
    GameComponents _gameComponets{};
    engine::Ref<EnemiesService> _enemiesService;
    engine::Ref<ObstacleService> _obstacleService;
    engine::Ref<CharacterService> _characterService;
    engine::Ref<HostageService> _hostageService;
    engine::Ref<PellixWalletPresenter> _walletPresenter;  // in a level with coin bubbles
};

}  // namespace tarvelo::pellix
