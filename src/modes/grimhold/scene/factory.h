#pragma once

#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "modes/grimhold/scene/grimhold_kinds.h"
#include "shell/progress/grimhold_data.h"
#include "shell/progress/grimhold_types.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/typed_entity.h"

namespace tarvelo::grimhold {

template <class Kind>
using Entity = shell::typed::Entity<Kind>;
template <class Kind>
using IEntity = shell::typed::IEntity<Kind>;

/// The templates of the mode, one table for each kind.
class AssetsProvider {
public:
    template <class Kind>
    using Table = std::map<Kind, engine::Template<Entity<Kind>>>;

    void Describe(engine::Fields& fields);
    /// Sorts each list into its table. A kind's first template wins; a kind without one gets no entry.
    void Construct();

    template <class Kind>
    const Table<Kind>& GetDictionary() const;

private:
    template <class Kind>
    static void SortPrefabs(const std::vector<engine::Template<Entity<Kind>>>& list, Table<Kind>& table);

    std::vector<engine::Template<Entity<BaseType>>> _baseTemplates;
    std::vector<engine::Template<Entity<AllyType>>> _recruitTemplates;
    std::vector<engine::Template<Entity<CoinsType>>> _coinsTemplates;
    std::vector<engine::Template<Entity<EnemyType>>> _enemyTemplates;
    std::vector<engine::Template<Entity<shell::PlayerType>>> _playerTemplates;
    std::vector<engine::Template<Entity<HealthsBarType>>> _barTemplates;
    Table<BaseType> _basePrefabs;
    Table<AllyType> _recruitPrefabs;
    Table<CoinsType> _coinsPrefabs;
    Table<EnemyType> _enemyPrefabs;
    Table<shell::PlayerType> _playerPrefabs;
    Table<HealthsBarType> _barPrefabs;
};

/// Makes every object that the mode creates while it runs.
class IFactory {
public:
    virtual ~IFactory() = default;
    /// A copy of that kind's template, unparented; the caller places and constructs it. Throws for a kind
    /// without a template.
    virtual engine::Ref<Entity<BaseType>> Create(BaseType type) = 0;
    virtual engine::Ref<Entity<AllyType>> Create(AllyType type) = 0;
    virtual engine::Ref<Entity<CoinsType>> Create(CoinsType type) = 0;
    virtual engine::Ref<Entity<EnemyType>> Create(EnemyType type) = 0;
    virtual engine::Ref<Entity<shell::PlayerType>> Create(shell::PlayerType type) = 0;
    virtual engine::Ref<Entity<HealthsBarType>> Create(HealthsBarType type) = 0;
};

class Factory : public IFactory {
public:
    void Describe(engine::Fields& fields) { _assetsProvider.Describe(fields); }
    void Construct() { _assetsProvider.Construct(); }

    engine::Ref<Entity<BaseType>> Create(BaseType type) override;
    engine::Ref<Entity<AllyType>> Create(AllyType type) override;
    engine::Ref<Entity<CoinsType>> Create(CoinsType type) override;
    engine::Ref<Entity<EnemyType>> Create(EnemyType type) override;
    engine::Ref<Entity<shell::PlayerType>> Create(shell::PlayerType type) override;
    engine::Ref<Entity<HealthsBarType>> Create(HealthsBarType type) override;

private:
    template <class Kind>
    engine::Ref<Entity<Kind>> Make(Kind type);

    AssetsProvider _assetsProvider;
};

/// The base of the spawners: it holds the factory.
template <class Kind>
class Spawner : public engine::Component {
public:
    void Construct(IFactory& factory) { _factory = &factory; }
    virtual void Spawn(Kind /*type*/) {}

protected:
    IFactory& Factory() const { return *_factory; }

private:
    IFactory* _factory = nullptr;
};

}  // namespace tarvelo::grimhold
