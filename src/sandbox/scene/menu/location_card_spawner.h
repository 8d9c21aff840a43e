#pragma once

#include "sandbox/scene/levels/level_config.h"

namespace tarvelo::sandbox {

class DataLoader;
class LocationCardUI;
class LocationLoader;

/// Lays out a card for each level of one type, in the order of their IDs, and then some for levels yet to come.
class LocationCardSpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(LocationLoader& locationLoader, DataLoader& dataLoader);

private:
    void Spawn(LocationLoader& locationLoader, DataLoader& dataLoader) const;
    void SpawnCoomingSoon() const;

    LocationType _locationType = LocationType::None;
    engine::Template<LocationCardUI> _prefab;
    engine::Ref<engine::GameObject> _parent;
    int _fakeCardCount = 0;
};

}  // namespace tarvelo::sandbox
