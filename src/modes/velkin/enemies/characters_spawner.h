#pragma once

#include <functional>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/player/base_character.h"
#include "modes/velkin/player/character_animator.h"

namespace tarvelo::engine {
class Animator;
class SplinePath;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class IBulletClipView;
class ICurrentState;
class PlayerCharacterPresenter;

/// Someone tied up in the line of fire. Any death of one loses the level.
class HostageCharacterPresenter : public BaseCharacter {
public:
    std::function<void()> OnDie;

    void Describe(engine::Fields& fields) override;
    void Construct(std::function<void()> onDieCallback);
    void ConstructAnimator();

    void GetHit(engine::Vec2 velocity) override;
    void DelayHit(float delay, engine::Vec2 velocity) override;

private:
    velkin::CharacterAnimator _characterAnimator;
    engine::Ref<engine::Animator> _skeletonAnimation;
};

/// The templates that a level's enemy points draw from.
struct EnemiesListConfig {
    std::vector<engine::Template<EnemyCharacterPresenter>> EnemyTemplates;
    std::vector<engine::Template<EnemyCharacterPresenter>> BossTemplates;

    void Describe(engine::Fields& fields);
    engine::Template<EnemyCharacterPresenter> GetRandomEnemy() const;
    engine::Template<EnemyCharacterPresenter> GetBoss() const;
};

/// A place on the path where one of the enemy's shoot triggers goes, and on which pass it fires.
class ShootTriggerPoint : public engine::Component {
public:
    TriggerOrder Order = TriggerOrder::First;
    int PassCount = 1;

    void Describe(engine::Fields& fields) override;
};

/// Where an enemy stands, and where its shoot triggers go.
class EnemyPlacer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const std::vector<engine::Ref<ShootTrigger>>& shootTriggers) const;

private:
    std::vector<engine::Ref<ShootTriggerPoint>> _shootTriggerPoint;
};

/// Makes the level's runner, enemies and hostages at their points.
class CharactersSpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::SplinePath> spline,
                   std::function<void(PlayerCharacterPresenter&)> onPlayerSpawned,
                   engine::Ref<ICurrentState> currentState, bool isBossLevel);

    void SpawnPlayer(engine::Ref<engine::GameObject> container, engine::Ref<engine::GameObject> playerPoint,
                     std::function<void()> onDie, int bulletsOnLevel, engine::Ref<IBulletClipView> bulletClipView);
    void SpawnEnemies(engine::Ref<engine::GameObject> container,
                      const std::vector<engine::Ref<EnemyPlacer>>& enemiesPoints, engine::Ref<IBar> bar,
                      engine::Ref<engine::GameObject> flyAwayPont) const;
    void SpawnHostage(engine::Ref<engine::GameObject> container,
                      const std::vector<engine::Ref<engine::GameObject>>& hostagesPoints,
                      const std::function<void()>& onDieCallback) const;

    engine::Ref<PlayerCharacterPresenter> SpawnedPlayer() const { return _spawnedPlayer; }

private:
    engine::Template<PlayerCharacterPresenter> _characterTemplate;
    engine::Config<EnemiesListConfig> _enemiesConfig;
    engine::Template<HostageCharacterPresenter> _hostageTemplate;

    bool _needBoss = false;
    engine::Ref<engine::SplinePath> _spline;
    engine::Ref<ICurrentState> _currentState;
    engine::Ref<PlayerCharacterPresenter> _spawnedPlayer;
    std::function<void(PlayerCharacterPresenter&)> PlayerSpawned;
};

}  // namespace tarvelo::velkin
