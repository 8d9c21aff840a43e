#pragma once

#include <map>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/pellix/levels/point.h"

namespace tarvelo::pellix {

class Enemy;
class LevelService;
struct GameComponents;

/// Puts an enemy, facing the player, on each `EnemyPoint` under it. The last to die wins the level.
class EnemiesService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, LevelService& level);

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
    std::vector<engine::Ref<Enemy>> _enemies;  // the living
};

}  // namespace tarvelo::pellix
