/*
 * Keeps the list of zombies that targets go through, and the one target that each is following. A
 * mark enters the list in Construct and leaves it on death or destruction.
 */
#include "sandbox/characters/ai/ai_enemy_mark.h"

#include "engine/content/fields.h"
#include "sandbox/characters/health/health_component.h"

namespace tarvelo::sandbox {

using namespace engine;

void AIEnemyHasher::RemoveEnemy(Ref<AIEnemyMark> mark) {
    // Death and destruction both lead here, so the second call must find nothing and pass.
    if (const auto listed = std::ranges::find(_enemies, mark); listed != _enemies.end()) _enemies.erase(listed);
}

void AIEnemyMark::Describe(Fields& fields) {
    fields.Required("raycastEndPoint", _raycastEndPoint);
    fields.Required("healthComponent", _healthComponent);
}

void AIEnemyMark::Construct(Ref<AIEnemyHasher> enemyHasher) {
    if (std::exchange(_enemyHasher, enemyHasher)) return;
    _healthComponent->OnDeath.Subscribe(this, &AIEnemyMark::Unlist);
    _enemyHasher->AddEnemy(this);
}

void AIEnemyMark::Unlist() {
    if (_enemyHasher) _enemyHasher->RemoveEnemy(this);
}

void AIEnemyMark::AddTarget(const sandbox::TargetConfig& target) {
    _targetConfig = target;
    TargetChanged(target);
}

void AIEnemyMark::RemoveTarget(const sandbox::TargetConfig& target) {
    if (_targetConfig.Get() != &target) return;
    // Cleared before the event, so that a subscriber asking HasTarget is told no.
    _targetConfig = nullptr;
    TargetChanged({});
}

}  // namespace tarvelo::sandbox
