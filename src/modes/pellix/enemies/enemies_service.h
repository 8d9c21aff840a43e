#pragma once

#include <map>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/pellix/levels/point.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class Enemy;
class LevelService;
struct GameComponents;

/// Puts an enemy, facing the player, on each `EnemyPoint` under it. The last to die wins the level.
class EnemiesService : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void Construct(const GameComponents& game) { _gameComponets = game; }
    /// Spawns them, once the level's character stands where they can face it.
    void ConstructOld(LevelService& level);

    void EnemyDied(Enemy& enemy);

private:
    /// Named by the way that they face.
    struct Variant {
        engine::Template<Enemy> LeftSided;
        engine::Template<Enemy> RightSided;

        void Describe(engine::Fields& fields);
    };

    const engine::Template<Enemy>& TemplateFor(const EnemyPoint& point) const;

    std::map<EnemyType, Variant> _enemiesList;

    engine::Ref<LevelService> _levelService;
    GameComponents _gameComponets{};
    std::vector<engine::Ref<EnemyPoint>> _points;
    std::vector<engine::Ref<Enemy>> _enemies;  // the living
};

}  // namespace tarvelo::pellix
