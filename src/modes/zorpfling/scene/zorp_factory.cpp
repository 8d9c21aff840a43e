/*
 * Turns the template lists from content into lookup tables, then makes levels by index and drones
 * by kind from them. The tables have to be filled before either Create is called, or every lookup
 * fails.
 */
#include "modes/zorpfling/scene/zorp_factory.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "modes/zorpfling/drones/zorp_dron_presenter.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpFactory::Describe(Fields& fields) {
    fields.Required("levelPrefabs", _levelPrefabs);
    fields.Required("dronPrefabs", _dronPrefabs);
}

void ZorpFactory::Construct() {
    SetLevels();
    SetRagdolls();
}

void ZorpFactory::SetLevels() {
    // Cleared first, so that filling the table again starts from the current list.
    _levelAssets.clear();
    for (int i = 0; i < MaxLevelsCount(); ++i) {
        // Keys are list positions: with entries 0 and 2 set and 1 empty, the table holds 0 and 2
        // while the count stays 3.
        if (_levelPrefabs[i]) _levelAssets.emplace(i, _levelPrefabs[i]);
    }
}

void ZorpFactory::SetRagdolls() {
    _ragdollsAssets.clear();
    for (const EnumMember& member : EnumMembers<RagdollType>()) {
        const auto type = static_cast<RagdollType>(member.Value);
        for (const auto& drone : _dronPrefabs) {
            if (drone && drone.Prototype().Type() == type) {
                // The first template of a kind wins; later ones of the same kind are ignored.
                _ragdollsAssets.emplace(type, drone);
                break;
            }
        }
    }
}

Ref<ZorpLevelPresenter> ZorpFactory::Create(int levelIndex) {
    const auto level = _levelAssets.find(levelIndex);
    if (level == _levelAssets.end()) {
        LogError("That level no exhist");
        return nullptr;
    }
    return Instantiate(level->second);
}

Ref<ZorpDronPresenter> ZorpFactory::Create(RagdollType type) {
    const auto drone = _ragdollsAssets.find(type);
    if (drone == _ragdollsAssets.end()) {
        LogError("That ragdoll no exhist");
        return nullptr;
    }
    return Instantiate(drone->second);
}

}  // namespace tarvelo::zorpfling
