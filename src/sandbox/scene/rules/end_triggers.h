#pragma once

#include "engine/content/actions.h"
#include "engine/content/template.h"
#include "sandbox/scene/rules/player_trigger.h"

namespace tarvelo::engine {
class AudioSource;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseVehicleLogic;
class SignalBus;

/// The finish: whoever reaches it has won.
class WinOnLayerInter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(SignalBus& signalBus);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    PlayerTrigger _trigger;
    engine::Ref<engine::AudioSource> _auSource;
    engine::Actions _onReached;

    engine::Ref<SignalBus> _signalBus;
};

/// Names the level's vehicle, and what a revive brings in its place.
class SetReviveVehicle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(SignalBus& signalBus);

private:
    void OnStart() override;

    engine::Ref<BaseVehicleLogic> _lastVehicle;
    engine::Template<BaseVehicleLogic> _baseVehicleLogic;

    engine::Ref<SignalBus> _signalBus;
};

/// The level is lost when the player's character dies.
class LoseOnDie : public engine::Component {
public:
    void Construct(SignalBus& signalBus);
};

/// The level is lost when its vehicle breaks.
class LoseOnDestroyTransport : public engine::Component {
public:
    void Construct(SignalBus& signalBus);
};

}  // namespace tarvelo::sandbox
