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
    int baseNumber = progress.BaseNumber;
    const int count = static_cast<int>(_basesConfig.BasePresenters.size());
    if (baseNumber >= count) baseNumber = Random().Integer(0, count);
    BaseType type = _basesConfig.BasePresenters.at(baseNumber);
    if (gameMode == shell::GameMode::BrenkoWars && !_basesConfig.GorvakPresenters.empty()) {
        type = _basesConfig.GorvakPresenters.front();
    } else if (gameMode == shell::GameMode::FreeROZov && !_basesConfig.EventbasePresenters.empty()) {
        type = _basesConfig.EventbasePresenters.front();
    }
    _spawnedBase = Factory().Create(type).As<BasePresenter>();
    _spawnedBase->Object().SetPosition(parentConteiner->Position());
    _spawnedBase->Object().SetParent(parentConteiner);
    IEnemySpawner* enemySpawner = nullptr;
    IRopeHandler* ropeHandler = nullptr;
    IAllySpawner* allySpawner = nullptr;
    _spawnedBase->Construct(baseComponents, [&](IAllySpawner* allies, IEnemySpawner* spawner, IRopeHandler* ropes) {
        allySpawner = allies;
        enemySpawner = spawner;
        ropeHandler = ropes;
    });
    if (onSpawned) onSpawned(*_spawnedBase, allySpawner, enemySpawner, ropeHandler);
}

namespace {

template <class T>
const std::vector<Ref<T>>& None() {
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
    shell::PlayerType type = shell::PlayerType::Default;
    if (gameMode == shell::GameMode::FreeROZov) type = shell::PlayerType::CameraMen;
    if (gameMode == shell::GameMode::BrenkoWars) type = shell::PlayerType::SecurityGuard;
    _spawned = Factory().Create(type).As<PlayerPresenter>();
    _spawned->Object().SetPosition(_spawnPoint->Position());
    if (onSpawned) onSpawned(*_spawned);
}

}  // namespace tarvelo::grimhold
