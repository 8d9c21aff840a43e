/*
 * Fills a parent object with cards made from one prefab. Construct does all the work: it spawns
 * the cards for real levels first and the placeholders after them. The loader and the save data
 * are passed on to the real cards and not kept here.
 */
#include "sandbox/scene/menu/location_card_spawner.h"

#include "engine/content/fields.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/menu/location_card_ui.h"

namespace tarvelo::sandbox {

using namespace engine;

void LocationCardSpawner::Describe(Fields& fields) {
    fields.Required("locationType", _locationType);
    fields.Required("prefab", _prefab);
    fields.Required("parent", _parent);
    fields.Optional("fakeCardCount", _fakeCardCount);
}

void LocationCardSpawner::Construct(LocationLoader& locationLoader, DataLoader& dataLoader) {
    Spawn(locationLoader, dataLoader);
    SpawnCoomingSoon();
}

void LocationCardSpawner::Spawn(LocationLoader& locationLoader, DataLoader& dataLoader) const {
    std::vector<Config<LevelConfig>> configs = locationLoader.LevelsOf(_locationType);
    // The order matters beyond looks, as each card is given the level before it for its access
    // check.
    std::ranges::sort(configs, {}, [](const Config<LevelConfig>& config) { return config->ID; });

    Config<LevelConfig> previous;
    int number = 0;
    for (const Config<LevelConfig>& config : configs) {
        const Ref<LocationCardUI> card = Instantiate(_prefab, _parent);
        card->Construct(locationLoader, dataLoader);
        // The number must be set before SetConfig, which already writes it into the name.
        card->SetNumber(++number);
        // Sorted IDs 10, 20 and 30 give the cards numbers 1, 2 and 3, and as previous level
        // nothing, 10 and 20.
        card->SetConfig(config, std::exchange(previous, config));
    }
}

void LocationCardSpawner::SpawnCoomingSoon() const {
    // Construct is not called on these cards, so their buttons get no handler that loads a
    // location.
    for (int i = 0; i < _fakeCardCount; ++i) Instantiate(_prefab, _parent)->MakeCoomingSoon();
}

}  // namespace tarvelo::sandbox
