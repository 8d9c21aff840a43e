#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

class DataLoader;
class LevelSetUp;
class LocationLoader;
class LoseWindow;
class ReviveSystem;
class SignalBus;
class WinWindow;

/// Turns the first win into the win window. Between a loss and a revive there is no winning.
class WinListener : public engine::Tracked {
public:
    WinListener(SignalBus& signalBus, WinWindow& winWindow, LocationLoader& locationLoader, DataLoader& dataLoader);

private:
    void OnWin();

    engine::Ref<SignalBus> _signalBus;
    engine::Ref<WinWindow> _winWindow;
    engine::Ref<LocationLoader> _locationLoader;
    engine::Ref<DataLoader> _dataLoader;
    bool _isLost = false;
};

/// Turns a loss into the lose window, with a revive where the level allows one. After a win there is no losing.
class LoseListener : public engine::Tracked {
public:
    LoseListener(SignalBus& signalBus, LevelSetUp& levelSetUp, LoseWindow& loseWindow, ReviveSystem& reviveSystem,
                 DataLoader& dataLoader);

private:
    void OnWin();
    void OnLoseGame();
    bool OffersRevive() const;

    engine::Ref<SignalBus> _signalBus;
    engine::Ref<LevelSetUp> _levelSetUp;
    engine::Ref<LoseWindow> _loseWindow;
    engine::Ref<ReviveSystem> _reviveSystem;
    engine::Ref<DataLoader> _dataLoader;
    bool _isLost = false;
};

}  // namespace tarvelo::sandbox
