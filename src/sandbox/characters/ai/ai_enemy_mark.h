#pragma once

#include <vector>

#include "engine/core/component.h"
#include "sandbox/characters/ai/target_config.h"

namespace tarvelo::sandbox {

class AIEnemyMark;
class HealthComponent;

/// The scene's living zombies, in the order they came.
class AIEnemyHasher : public engine::Tracked {
public:
    void AddEnemy(engine::Ref<AIEnemyMark> mark) { _enemies.push_back(mark); }
    void RemoveEnemy(engine::Ref<AIEnemyMark> mark);
    const std::vector<engine::Ref<AIEnemyMark>>& GetAll() const { return _enemies; }

private:
    std::vector<engine::Ref<AIEnemyMark>> _enemies;
};

/// Lists a zombie for as long as it lives, so that targets can offer themselves to it. It follows one at a time.
class AIEnemyMark : public engine::Component {
public:
    /// For the brain: the target that it is to go for, which is a blank one after losing it.
    engine::Event<const sandbox::TargetConfig&> TargetChanged;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<AIEnemyHasher> enemyHasher);

    engine::Ref<const sandbox::TargetConfig> TargetConfig() const { return _targetConfig; }
    bool HasTarget() const { return static_cast<bool>(_targetConfig); }
    engine::Ref<engine::GameObject> RaycastEndPoint() const { return _raycastEndPoint; }

    void AddTarget(const sandbox::TargetConfig& target);

    /// Only if that is the one it follows.
    void RemoveTarget(const sandbox::TargetConfig& target);

private:
    void OnDestroy() override { Unlist(); }

    void Unlist();

    engine::Ref<engine::GameObject> _raycastEndPoint;
    engine::Ref<HealthComponent> _healthComponent;

    engine::Ref<AIEnemyHasher> _enemyHasher;
    engine::Ref<const sandbox::TargetConfig> _targetConfig;
};

}  // namespace tarvelo::sandbox
