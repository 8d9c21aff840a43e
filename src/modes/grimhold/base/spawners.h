/*
 * Declares the spawners that make the base and the player, and the content lists from which a base
 * is picked. The base spawner also serves as the source of doors and shops for code that needs
 * only those, by passing on the lists of the base it has made.
 */
#pragma once

#include <functional>
#include <vector>

#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/tutor_info.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::grimhold {

class PlayerPresenter;

/// Which bases there are, for the normal game and for each event.
struct BasesConfig {
    // The saved base number is an index into this list, so a reorder changes which base a saved
    // game gets.
    std::vector<BaseType> BasePresenters;
    // Only the first entry is played, and an empty list falls back to the normal base. The same
    // holds for the list below.
    std::vector<BaseType> EventbasePresenters;
    std::vector<BaseType> GorvakPresenters;

    void Describe(engine::Fields& fields) {
        fields.Required("BasePresenters", BasePresenters);
        fields.Optional("EventbasePresenters", EventbasePresenters);
        fields.Optional("GorvakPresenters", GorvakPresenters);
    }
};

/// Builds the base of the current base number.
class BaseSpawnerPresenter : public Spawner<BaseType>, public IDoorEntities, public IShopEntities {
public:
    using OnSpawned = std::function<void(BasePresenter&, IAllySpawner*, IEnemySpawner*, IRopeHandler*)>;

    void Describe(engine::Fields& fields) override { fields.Required("basesConfig", _basesConfig); }
    void Construct(IFactory& factory, engine::Ref<engine::GameObject> parentConteiner, shell::ProgressData& progress,
                   const BaseComponents& baseComponents, const OnSpawned& onSpawned, shell::GameMode gameMode);
    engine::Ref<BasePresenter> SpawnedBase() const { return _spawnedBase; }
    const std::vector<engine::Ref<DoorPresenter>>& Doors() const override;
    const std::vector<engine::Ref<ShopCollisionPresenter>>& Shops() const override;
    const std::vector<engine::Ref<BaseUpgradeShop>>& BuildShops() const override;

private:
    BasesConfig _basesConfig;
    // The index in use, which can differ from the saved number when that lies past the last base.
    int _baseNumber = 0;
    std::vector<BaseType> _bases;
    std::vector<BaseType> _eventBases;
    std::vector<BaseType> _gorvakEventBases;
    engine::Ref<engine::GameObject> _parentConteiner;
    // A copy, but its pointers still refer to the caller's objects, which have to outlive their
    // use by the base.
    BaseComponents _baseComponents;
    engine::Ref<BasePresenter> _spawnedBase;
    // What the base hands back.
    IAllySpawner* _allySpawner = nullptr;
    IEnemySpawner* _enemySpawner = nullptr;
    IRopeHandler* _ropeHandler = nullptr;
};

/// Makes the player that suits the game mode.
class PlayerSpawnerPresenter : public Spawner<BaseType> {
public:
    void Describe(engine::Fields& fields) override { fields.Required("spawnPoint", _spawnPoint); }
    void Construct(IFactory& factory, shell::GameMode gameMode, const std::function<void(PlayerPresenter&)>& onSpawned);

private:
    engine::Ref<engine::GameObject> _spawnPoint;
    engine::Ref<PlayerPresenter> _spawned;
};

}  // namespace tarvelo::grimhold
