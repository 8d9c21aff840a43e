#pragma once

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

class CollectablesPanelUI;
class DataLoader;
class FlyIconsFabric;
class GameComponets;
class GameParamFactory;
class LevelSetUp;
class LocationLoader;
class PlayerLevelSystem;
class WinWindow;

/// What the parts of a location need besides the entities' record.
struct LevelServices {
    engine::Ref<GameComponets> Components;
    engine::Ref<LocationLoader> Loader;
    engine::Ref<LevelSetUp> SetUp;
    engine::Ref<DataLoader> Data;
    engine::Ref<GameParamFactory> Params;
    engine::Ref<PlayerLevelSystem> PlayerLevel;
    engine::Ref<sandbox::WinWindow> WinWindow;
    engine::Ref<CollectablesPanelUI> CollectablesPanel;
    engine::Ref<FlyIconsFabric> FlyIcons;
};

/// Gives the rules, collectables, windows and cards of each location what they need, once it has loaded and before it
/// starts.
class LevelWiring : public engine::Tracked {
public:
    explicit LevelWiring(LevelServices services);

private:
    void Wire() const;
    void WireRules(const engine::GameObject& location) const;
    void WirePuzzle(const engine::GameObject& location) const;
    void WireCollectables(const engine::GameObject& location) const;
    void WireInterface(const engine::GameObject& location) const;

    LevelServices _services;
};

}  // namespace tarvelo::sandbox
