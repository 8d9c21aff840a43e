/*
 * Places a level's runner, enemies and hostages at given points and wires them to the rest of the
 * level. CharactersSpawner::Construct has to run first, because SpawnPlayer and SpawnEnemies read
 * the spline, state and boss flag it stores. An enemy is instantiated, then constructed, and then
 * its shoot triggers go to its EnemyPlacer, which moves them to the points set up in the level.
 * Hostages report their deaths through one callback shared by all of them.
 */
#include "modes/velkin/enemies/characters_spawner.h"

#include <stdexcept>

#include "engine/animation/skeleton/animator.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/player/player_character_presenter.h"

namespace tarvelo::velkin {

using namespace engine;

void HostageCharacterPresenter::Describe(Fields& fields) {
    fields.Optional("characterAnimator", _characterAnimator);
    fields.Required("skeletonAnimation", _skeletonAnimation);
}

void HostageCharacterPresenter::Construct(std::function<void()> onDieCallback) { OnDie = std::move(onDieCallback); }

void HostageCharacterPresenter::ConstructAnimator() {
    _characterAnimator.Construct({.SkeletonAnimation = _skeletonAnimation, .Coroutine = this});
}

void HostageCharacterPresenter::GetHit(Vec2 /*velocity*/) {
    // _isAlive drops before the callback, so OnDie runs at most once per hostage however many hits
    // land.
    if (!_isAlive) return;
    _isAlive = false;
    _characterAnimator.PlayDeath();
    if (OnDie) OnDie();
}

void HostageCharacterPresenter::DelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

void EnemiesListConfig::Describe(Fields& fields) {
    fields.Optional("enemyTemplates", EnemyTemplates);
    fields.Optional("bossTemplates", BossTemplates);
}

Template<EnemyCharacterPresenter> EnemiesListConfig::GetRandomEnemy() const {
    // An empty EnemyTemplates has no valid index, so at() throws std::out_of_range instead of
    // reading past the end.
    const int index = Random().Integer(0, static_cast<int>(EnemyTemplates.size()));
    return EnemyTemplates.at(static_cast<std::size_t>(index));
}

Template<EnemyCharacterPresenter> EnemiesListConfig::GetBoss() const {
    // The type is read from the template's prototype, so nothing is instantiated to find the boss.
    // The first match wins, and a config without one makes SpawnEnemies throw on a boss level that
    // has enemy points.
    for (const auto& boss : BossTemplates) {
        if (boss.Prototype().EnemyType() == EnemyType::Boss) return boss;
    }
    throw std::runtime_error("Can't find boss type in boss templates");
}

void ShootTriggerPoint::Describe(Fields& fields) {
    fields.Optional("order", Order);
    fields.Optional("passCount", PassCount);
}

void EnemyPlacer::Describe(Fields& fields) { fields.Optional("shootTriggerPoint", _shootTriggerPoint); }

void EnemyPlacer::Construct(const std::vector<Ref<ShootTrigger>>& shootTriggers) const {
    for (const Ref<ShootTriggerPoint>& point : _shootTriggerPoint) {
        for (const Ref<ShootTrigger>& trigger : shootTriggers) {
            if (trigger->TriggerOrder != point->Order) continue;
            trigger->SetPassCount(point->PassCount);
            trigger->Move(point->Object());
            // Only the first trigger of the matching order moves. For example, a point with order
            // Second and PassCount 2 takes the Second trigger and has it act on the second pass; a
            // trigger that no point asks for keeps its place and count.
            break;
        }
    }
}

void CharactersSpawner::Describe(Fields& fields) {
    fields.Required("characterTemplate", _characterTemplate);
    fields.Required("enemiesConfig", _enemiesConfig);
    fields.Required("hostageTemplate", _hostageTemplate);
}

void CharactersSpawner::Construct(Ref<SplinePath> spline,
                                  std::function<void(PlayerCharacterPresenter&)> onPlayerSpawned,
                                  Ref<ICurrentState> currentState, bool isBossLevel) {
    _spline = spline;
    PlayerSpawned = std::move(onPlayerSpawned);
    _currentState = currentState;
    _needBoss = isBossLevel;
}

void CharactersSpawner::SpawnPlayer(Ref<GameObject> container, Ref<GameObject> playerPoint, std::function<void()> onDie,
                                    int bulletsOnLevel, Ref<IBulletClipView> bulletClipView) {
    _spawnedPlayer = Instantiate(_characterTemplate, playerPoint->Position(), 0, container);
    _spawnedPlayer->Construct(_spline, _currentState, std::move(onDie), bulletsOnLevel, bulletClipView);
    // The callback comes last, so the listener gets a runner that is already constructed and that
    // SpawnedPlayer() returns.
    if (PlayerSpawned) PlayerSpawned(*_spawnedPlayer);
}

void CharactersSpawner::SpawnEnemies(Ref<GameObject> container, const std::vector<Ref<EnemyPlacer>>& enemiesPoints,
                                     Ref<IBar> bar, Ref<GameObject> flyAwayPont) const {
    if (enemiesPoints.empty()) return;
    // A boss level uses just the first point, and only the boss gets the bar and the fly-away
    // point.
    if (_needBoss) {
        const Ref<EnemyPlacer> point = enemiesPoints.front();
        const Ref<EnemyCharacterPresenter> boss =
            Instantiate(_enemiesConfig->GetBoss(), point->Object().Position(), 0, container);
        boss->Construct(bar, flyAwayPont);
        point->Construct(boss->TriggersHandler().ShootTriggers());
        return;
    }
    for (const Ref<EnemyPlacer>& point : enemiesPoints) {
        const Ref<EnemyCharacterPresenter> enemy =
            Instantiate(_enemiesConfig->GetRandomEnemy(), point->Object().Position(), 0, container);
        enemy->Construct();
        point->Construct(enemy->TriggersHandler().ShootTriggers());
    }
}

void CharactersSpawner::SpawnHostage(Ref<GameObject> container, const std::vector<Ref<GameObject>>& hostagesPoints,
                                     const std::function<void()>& onDieCallback) const {
    for (const Ref<GameObject>& point : hostagesPoints) {
        const Ref<HostageCharacterPresenter> hostage = Instantiate(_hostageTemplate, point->Position(), 0, container);
        hostage->ConstructAnimator();
        hostage->Construct(onDieCallback);
    }
}

}  // namespace tarvelo::velkin
