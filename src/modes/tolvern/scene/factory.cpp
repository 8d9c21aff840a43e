/*
 * Turns the described lists of templates into tables, by index for levels and by kind for enemies
 * and throwables. Create then looks up the table and makes an instance, or logs an error and
 * returns null. Construct has to run first, as the tables are empty until then.
 */
#include "modes/tolvern/scene/factory.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/throwables/base_objec_presenter.h"

namespace tarvelo::tolvern {

using namespace engine;

void Factory::Describe(Fields& fields) {
    fields.Required("levelPrefabs", _levelPrefabs);
    fields.Required("enemiesPrefabs", _enemiesPrefabs);
    fields.Required("otherPrefabs", _otherPrefabs);
}

void Factory::Construct() {
    _levelAssets.clear();
    for (int i = 0; i < static_cast<int>(_levelPrefabs.size()); ++i) {
        // Empty entries are skipped but keep their number: a list of A, empty, C gives keys 0 and
        // 2, while MaxLevelsCount still says 3 and Create(1) returns null.
        if (_levelPrefabs[i]) _levelAssets[i] = _levelPrefabs[i];
    }
    _enemiesAssets = Register<TolvernEnemiesType>(_enemiesPrefabs);
    _otherAssets = Register<TolvernObjectType>(_otherPrefabs);
}

// The body sits in this source file, so the template can be used only from here.
template <class Kind, class T>
std::map<Kind, Template<T>> Factory::Register(const std::vector<Template<T>>& templates) {
    std::map<Kind, Template<T>> assets;
    for (const EnumMember& member : EnumMembers<Kind>()) {
        const auto kind = static_cast<Kind>(member.Value);
        for (const Template<T>& original : templates) {
            // The test for an empty entry has to come first, before the prototype is read. When
            // two templates share a kind, the earlier one wins and the break leaves the later one
            // out.
            if (original && original.Prototype().Type() == kind) {
                assets.emplace(kind, original);
                break;
            }
        }
    }
    return assets;
}

Ref<BaseEnemyPresenter> Factory::Create(TolvernEnemiesType type) const {
    const auto found = _enemiesAssets.find(type);
    if (found == _enemiesAssets.end()) {
        LogError("That enemy no exhist");
        return nullptr;
    }
    return Instantiate(found->second);
}

Ref<BaseObjecPresenter> Factory::Create(TolvernObjectType type) const {
    const auto found = _otherAssets.find(type);
    if (found == _otherAssets.end()) {
        LogError("That object no exhist");
        return nullptr;
    }
    // The new object comes back without its Construct having been called, so the caller still has
    // to give it the composite root.
    return Instantiate(found->second);
}

Ref<LevelPresenter> Factory::Create(int levelNumber) const {
    const auto found = _levelAssets.find(levelNumber);
    if (found == _levelAssets.end()) {
        LogError("That level no exhist");
        return nullptr;
    }
    return Instantiate(found->second);
}

}  // namespace tarvelo::tolvern
