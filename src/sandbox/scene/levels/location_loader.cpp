/*
 * Swaps the current location for another and announces it. `LoadLocation` creates the objects,
 * retires the old location, applies the scene setup, raises `OnLevelLoaded` and finally constructs
 * the entities. Listeners depend on that order, since they read the current location and its
 * settings.
 */
#include "sandbox/scene/levels/location_loader.h"

#include "engine/content/content_library.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/scene/levels/level.h"
#include "sandbox/scene/levels/level_set_up.h"

namespace tarvelo::sandbox {

using namespace engine;

void LevelList::Describe(Fields& fields) {
    fields.Required("locationType", LocationType);
    fields.Required("configs", Configs);
}

void LocationLoader::Describe(Fields& fields) {
    fields.Required("locationContainer", _locationContainer);
    fields.Optional("levelLists", _levelLists);
}

void LocationLoader::Construct(LevelSetUp& levelSetUp, GameComponets& gameComponets) {
    _levelSetUp = levelSetUp;
    _gameComponets = gameComponets;
}

void LocationLoader::Initialize() {
    if (_nextLevel) {
        // Taking the level out clears the request, so a second call would not load it again.
        LoadLocation(std::exchange(_nextLevel, {}));
    } else {
        _levelSetUp->DefaultConfig();
    }
}

void LocationLoader::LoadLocation(Config<LevelConfig> config) {
    if (!config) return;

    const Ref<GameObject> location = Instantiate(config->Prefab, _locationContainer);
    // Set before anything else is told of the location, so code run from here on sees the new
    // level.
    _currentLevel = config;
    if (const auto level = location->GetComponent<Level>()) level->Construct(*_gameComponets);
    // It lingers until the end of the frame, and must not meet the new one.
    if (_currentLocation) _currentLocation->SetActive(false);
    // Stores the new location and passes the former one to `Destroy` in one step.
    Destroy(std::exchange(_currentLocation, location));

    _levelSetUp->SetupConfig(config);
    OnLevelLoaded(config);
    // Searches below the loader's own object, after the listeners have done their wiring.
    for (const auto& entity : Object().GetComponentsInChildren<TarveloEntity>()) entity->Construct(*_gameComponets);
}

Config<LevelConfig> LocationLoader::GetNextLocation() const {
    if (!_currentLevel) return {};
    for (const Config<LevelConfig>& config : LevelsOf(_currentLevel->LocationType)) {
        // The search stays within one type. After puzzle 7 comes puzzle 8; if ID 8 belongs to a
        // bike level, the result is empty.
        if (config->ID == _currentLevel->ID + 1) return config;
    }
    return {};
}

std::vector<Config<LevelConfig>> LocationLoader::LevelsOf(LocationType type) const {
    // If two lists share a type, the first one counts. An unlisted type gives an empty vector.
    const auto list = std::ranges::find(_levelLists, type, &LevelList::LocationType);
    return list != _levelLists.end() ? list->Configs : std::vector<Config<LevelConfig>>();
}

}  // namespace tarvelo::sandbox
