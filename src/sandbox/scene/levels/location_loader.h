#pragma once

#include "engine/content/config.h"
#include "sandbox/scene/levels/level_config.h"

namespace tarvelo::sandbox {

class GameComponets;
class LevelSetUp;

/// The levels of one type.
struct LevelList {
    sandbox::LocationType LocationType = sandbox::LocationType::None;
    std::vector<engine::Config<LevelConfig>> Configs;

    void Describe(engine::Fields& fields);
};

/// Puts one location at a time into the scene.
class LocationLoader : public engine::Component {
public:
    engine::Event<engine::Config<LevelConfig>> OnLevelLoaded;

    void Describe(engine::Fields& fields) override;
    void Construct(LevelSetUp& levelSetUp, GameComponets& gameComponets);

    /// Loads the location that was set up to come next, or else applies the default settings.
    void Initialize();
    void SetUpNextLocation(engine::Config<LevelConfig> config) { _nextLevel = config; }
    void LoadLocation(engine::Config<LevelConfig> config);

    engine::Config<LevelConfig> CurrentLevel() const { return _currentLevel; }
    engine::Ref<engine::GameObject> CurrentLocation() const { return _currentLocation; }

    /// Of the current one's type. Empty after the last.
    engine::Config<LevelConfig> GetNextLocation() const;

    /// Empty for a type without a list.
    std::vector<engine::Config<LevelConfig>> LevelsOf(LocationType type) const;

private:
    engine::Ref<engine::GameObject> _locationContainer;
    std::vector<LevelList> _levelLists;

    engine::Ref<LevelSetUp> _levelSetUp;
    engine::Ref<GameComponets> _gameComponets;
    engine::Ref<engine::GameObject> _currentLocation;
    engine::Config<LevelConfig> _currentLevel;
    engine::Config<LevelConfig> _nextLevel;
};

}  // namespace tarvelo::sandbox
