/*
 * Turns lists of templates into lookup tables by kind and hands out copies on request. Data flows
 * one way: Describe reads the lists, Construct sorts them into maps, and Create looks a kind up
 * through Make. Both Describe and Construct therefore have to run before the first Create, which
 * would otherwise find empty tables and throw.
 */
#include "modes/grimhold/scene/factory.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/names.h"

namespace tarvelo::grimhold {

using namespace engine;

void AssetsProvider::Describe(Fields& fields) {
    fields.Optional("baseTemplates", _baseTemplates);
    fields.Optional("recruitTemplates", _recruitTemplates);
    fields.Optional("coinsTemplates", _coinsTemplates);
    fields.Optional("enemyTemplates", _enemyTemplates);
    fields.Optional("playerTemplates", _playerTemplates);
    fields.Optional("barTemplates", _barTemplates);
}

void AssetsProvider::Construct() {
    SortPrefabs(_baseTemplates, _basePrefabs);
    SortPrefabs(_recruitTemplates, _recruitPrefabs);
    SortPrefabs(_coinsTemplates, _coinsPrefabs);
    SortPrefabs(_enemyTemplates, _enemyPrefabs);
    SortPrefabs(_playerTemplates, _playerPrefabs);
    SortPrefabs(_barTemplates, _barPrefabs);
}

template <class Kind>
void AssetsProvider::SortPrefabs(const std::vector<Template<Entity<Kind>>>& list, Table<Kind>& table) {
    for (const Template<Entity<Kind>>& prefab : list) {
        // An empty slot in the list is passed over, since the next step reads the prototype's
        // type.
        if (!prefab) continue;
        // try_emplace leaves an existing entry alone: of two Gold templates in the coins list, the
        // later one is ignored.
        table.try_emplace(prefab.Prototype().Type(), prefab);
    }
}

// The header only declares GetDictionary, so a new kind needs its own specialization here, above
// the code that instantiates Make with it; without one the program doesn't link.
template <>
const AssetsProvider::Table<BaseType>& AssetsProvider::GetDictionary<BaseType>() const {
    return _basePrefabs;
}
template <>
const AssetsProvider::Table<AllyType>& AssetsProvider::GetDictionary<AllyType>() const {
    return _recruitPrefabs;
}
template <>
const AssetsProvider::Table<CoinsType>& AssetsProvider::GetDictionary<CoinsType>() const {
    return _coinsPrefabs;
}
template <>
const AssetsProvider::Table<EnemyType>& AssetsProvider::GetDictionary<EnemyType>() const {
    return _enemyPrefabs;
}
template <>
const AssetsProvider::Table<shell::PlayerType>& AssetsProvider::GetDictionary<shell::PlayerType>() const {
    return _playerPrefabs;
}
template <>
const AssetsProvider::Table<HealthsBarType>& AssetsProvider::GetDictionary<HealthsBarType>() const {
    return _barPrefabs;
}

template <class Kind>
Ref<Entity<Kind>> Factory::Make(Kind type) {
    const auto& table = _assetsProvider.GetDictionary<Kind>();
    const auto found = table.find(type);
    // The table is const and is searched with find, so asking for a missing kind never leaves an
    // empty entry behind.
    if (found == table.end()) {
        throw std::out_of_range("No template for " + std::string(EnumName(type)));
    }
    return Instantiate(found->second);
}

Ref<Entity<BaseType>> Factory::Create(BaseType type) { return Make(type); }
Ref<Entity<AllyType>> Factory::Create(AllyType type) { return Make(type); }
Ref<Entity<CoinsType>> Factory::Create(CoinsType type) { return Make(type); }
Ref<Entity<EnemyType>> Factory::Create(EnemyType type) { return Make(type); }
Ref<Entity<shell::PlayerType>> Factory::Create(shell::PlayerType type) { return Make(type); }
Ref<Entity<HealthsBarType>> Factory::Create(HealthsBarType type) { return Make(type); }

}  // namespace tarvelo::grimhold
