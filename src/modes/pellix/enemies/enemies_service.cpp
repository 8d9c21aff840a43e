/*
 * Fills a level with enemies and tells the level when the last one is dead. Initialize gathers the
 * spawn points, ConstructOld puts one enemy on each, and EnemyDied strikes the dead off the list.
 * Construct and Initialize both have to run before ConstructOld, which works from the game
 * components and points they store.
 */
#include "modes/pellix/enemies/enemies_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/pellix/enemies/enemy.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/toolkit/game_factory.h"

namespace tarvelo::pellix {

using namespace engine;

void EnemiesService::Variant::Describe(Fields& fields) {
    fields.Required("leftSided", LeftSided);
    fields.Required("rightSided", RightSided);
}

void EnemiesService::Describe(Fields& fields) { fields.Required("enemiesList", _enemiesList); }

void EnemiesService::Initialize() {
    _points = Object().GetComponentsInChildren<EnemyPoint>(Inactive::Include);
    _enemies.clear();
}

void EnemiesService::ConstructOld(LevelService& level) {
    _levelService = level;
    for (const auto& point : _points) {
        const Ref<Enemy> enemy =
            _enemies.emplace_back(_gameComponets.GameFactory->Create(TemplateFor(*point), Object()));
        enemy->Construct(_gameComponets, *this);
        enemy->Initialize();
        // CheckGrounded waits for the end of the frame first, so the enemy stands here before its
        // footing is tested.
        enemy->Object().SetPosition(point->GetPosition());
    }
}

void EnemiesService::EnemyDied(Enemy& enemy) {
    std::erase(_enemies, Ref(&enemy));
    if (_enemies.empty()) _levelService->CompleteLevel(enemy.IsBoss());
}

const Template<Enemy>& EnemiesService::TemplateFor(const EnemyPoint& point) const {
    const Variant& variant = _enemiesList.at(point.GetEnemyType());
    // A point at X 2 with the character at X 5 takes RightSided; at equal X it takes LeftSided.
    const bool isLeftOfPlayer = point.GetPosition().X < _levelService->GetCharacter().Object().Position().X;
    return isLeftOfPlayer ? variant.RightSided : variant.LeftSided;
}

}  // namespace tarvelo::pellix
