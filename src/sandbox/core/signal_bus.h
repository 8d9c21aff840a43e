/*
 * Carries the scene's signals from senders to listeners: listeners use the public events, and
 * senders call the method that raises the matching one. The bus itself keeps no last signal and
 * applies no rules, so what a signal leads to is up to its listeners.
 */
#pragma once

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/core/event.h"

namespace tarvelo::sandbox {

class BaseVehicleLogic;
struct LevelConfig;

struct CheckPointSignal {
    // Only carried along; the bus compares no priorities.
    int Priority = 0;
    engine::Ref<engine::GameObject> Point;
};

struct ReviveVehicleSignal {
    // A template to make a vehicle from, while `LastVehicle` refers to an existing one.
    engine::Template<BaseVehicleLogic> BaseVehicle;  // what a revive brings
    engine::Ref<BaseVehicleLogic> LastVehicle;       // what it replaces
};

struct CompleteLevelSignal {
    engine::Config<sandbox::LevelConfig> LevelConfig;
};

/// Lets a level's rules, the player's character and the scene's services talk without holding each other.
class SignalBus : public engine::Tracked {
public:
    // The signal arrives by reference, so a listener that needs it later must keep a copy.
    engine::Event<const CheckPointSignal&> CheckPointChanged;
    engine::Event<const ReviveVehicleSignal&> ReviveVehicleChanged;
    engine::Event<const CompleteLevelSignal&> CompletedLevel;
    engine::Event<> Revived;
    engine::Event<> PlayerDied;
    engine::Event<> CarDestroyed;
    engine::Event<> Win;
    engine::Event<> Lose;

    void SetCheckPointSignal(const CheckPointSignal& signal) const { CheckPointChanged(signal); }
    void SetReviveVehicleSignal(const ReviveVehicleSignal& signal) const { ReviveVehicleChanged(signal); }
    void SetCompleteLevel(const CompleteLevelSignal& signal) const { CompletedLevel(signal); }
    void OnRevived() const { Revived(); }
    void OnPlayerDead() const { PlayerDied(); }
    void OnCarDestroyed() const { CarDestroyed(); }
    void OnWin() const { Win(); }
    void OnLose() const { Lose(); }
};

}  // namespace tarvelo::sandbox
