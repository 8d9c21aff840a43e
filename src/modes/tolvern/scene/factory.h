#pragma once

#include <map>
#include <vector>

#include "engine/content/template.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::tolvern {

/// Makes levels, enemies and throwables from their templates, found by number or by kind.
class Factory : public IFactory {
public:
    void Describe(engine::Fields& fields);
    void Construct();

    int MaxLevelsCount() const override { return static_cast<int>(_levelPrefabs.size()); }
    engine::Ref<BaseEnemyPresenter> Create(TolvernEnemiesType type) const override;
    engine::Ref<BaseObjecPresenter> Create(TolvernObjectType type) const override;
    engine::Ref<LevelPresenter> Create(int levelNumber) const override;

private:
    /// The first template of each kind, in the enumeration's order.
    template <class Kind, class T>
    static std::map<Kind, engine::Template<T>> Register(const std::vector<engine::Template<T>>& templates);

    std::vector<engine::Template<LevelPresenter>> _levelPrefabs;  // by level number; an entry may be empty
    std::vector<engine::Template<BaseEnemyPresenter>> _enemiesPrefabs;
    std::vector<engine::Template<BaseObjecPresenter>> _otherPrefabs;

    std::map<int, engine::Template<LevelPresenter>> _levelAssets;
    std::map<TolvernEnemiesType, engine::Template<BaseEnemyPresenter>> _enemiesAssets;
    std::map<TolvernObjectType, engine::Template<BaseObjecPresenter>> _otherAssets;
};

}  // namespace tarvelo::tolvern
