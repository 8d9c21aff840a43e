/*
 * Chooses and creates the base and the player for a game mode. Each Construct stores the factory,
 * picks a type, creates and places the object, then calls onSpawned. For a base, its own Construct
 * runs in between and delivers the ally, enemy and rope pointers that onSpawned receives. The list
 * getters may be called before a base exists and give empty lists then.
 */
#include "modes/grimhold/base/spawners.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "modes/grimhold/player/player_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void BaseSpawnerPresenter::Construct(IFactory& factory, Ref<GameObject> parentConteiner, shell::ProgressData& progress,
                                     const BaseComponents& baseComponents, const OnSpawned& onSpawned,
                                     shell::GameMode gameMode) {
    Spawner::Construct(factory);
    _bases = _basesConfig.BasePresenters;
    _eventBases = _basesConfig.EventbasePresenters;
    _gorvakEventBases = _basesConfig.GorvakPresenters;
    _parentConteiner = std::move(parentConteiner);
    _baseComponents = baseComponents;
    // Past the last base a random one is played; the saved number stays as it is.
    _baseNumber = progress.BaseNumber;
    const int count = static_cast<int>(_bases.size());
    // With 4 bases, saved numbers 0 to 3 are used directly, and 4 or more draws a random index.
    if (_baseNumber >= count) _baseNumber = Random().Integer(0, count);
    // Runs even when an event base replaces the result below, so the normal list must not be
    // empty: at() throws on an index out of range.
    BaseType type = _bases.at(_baseNumber);
    if (gameMode == shell::GameMode::BrenkoWars && !_gorvakEventBases.empty()) {
        type = _gorvakEventBases.front();
    } else if (gameMode == shell::GameMode::FreeROZov && !_eventBases.empty()) {
        type = _eventBases.front();
    }
    _spawnedBase = Factory().Create(type).As<BasePresenter>();
    _spawnedBase->Object().SetPosition(_parentConteiner->Position());
    _spawnedBase->Object().SetParent(_parentConteiner);
    // BasePresenter::Construct calls this before it returns, so the three pointers are set by the
    // time onSpawned gets them.
    _spawnedBase->Construct(_baseComponents, [this](IAllySpawner* allies, IEnemySpawner* spawner, IRopeHandler* ropes) {
        _allySpawner = allies;
        _enemySpawner = spawner;
        _ropeHandler = ropes;
    });
    if (onSpawned) onSpawned(*_spawnedBase, _allySpawner, _enemySpawner, _ropeHandler);
}

namespace {

template <class T>
const std::vector<Ref<T>>& None() {
    // Static, so that a getter can return a reference to it without dangling.
    static const std::vector<Ref<T>> none;
    return none;
}

}  // namespace

const std::vector<Ref<DoorPresenter>>& BaseSpawnerPresenter::Doors() const {
    return _spawnedBase ? _spawnedBase->DoorHandler().DoorPresenters() : None<DoorPresenter>();
}

const std::vector<Ref<ShopCollisionPresenter>>& BaseSpawnerPresenter::Shops() const {
    return _spawnedBase ? _spawnedBase->Shops() : None<ShopCollisionPresenter>();
}

const std::vector<Ref<BaseUpgradeShop>>& BaseSpawnerPresenter::BuildShops() const {
    return _spawnedBase ? _spawnedBase->FloorShops() : None<BaseUpgradeShop>();
}

void PlayerSpawnerPresenter::Construct(IFactory& factory, shell::GameMode gameMode,
                                       const std::function<void(PlayerPresenter&)>& onSpawned) {
    Spawner::Construct(factory);
    // Modes not named below keep the Default player.
    shell::PlayerType type = shell::PlayerType::Default;
    if (gameMode == shell::GameMode::FreeROZov) type = shell::PlayerType::CameraMen;
    if (gameMode == shell::GameMode::BrenkoWars) type = shell::PlayerType::SecurityGuard;
    _spawned = Factory().Create(type).As<PlayerPresenter>();
    _spawned->Object().SetPosition(_spawnPoint->Position());
    if (onSpawned) onSpawned(*_spawned);
}

}  // namespace tarvelo::grimhold
