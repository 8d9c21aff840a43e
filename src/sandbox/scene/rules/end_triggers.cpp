/*
 * Connects events in the level to the bus: reaching the finish reports a win, the death of the
 * player or the destruction of the vehicle reports a loss, and at start the vehicle and its
 * replacement are announced for revives.
 */
#include "sandbox/scene/rules/end_triggers.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"

namespace tarvelo::sandbox {

using namespace engine;

void WinOnLayerInter::Describe(Fields& fields) {
    fields.Required("auSource", _auSource);
    fields.Optional("onReached", _onReached);
    _trigger.Describe(fields);
}

void WinOnLayerInter::Construct(SignalBus& signalBus) { _signalBus = signalBus; }

void WinOnLayerInter::OnTriggerEnter(Collider& other) {
    // Without a bus the touch must not reach GoesOff, which would spend its single success.
    if (!_signalBus || !_trigger.GoesOff(other)) return;
    _signalBus->OnWin();
    _auSource->Play();
    _onReached();
}

void SetReviveVehicle::Describe(Fields& fields) {
    fields.Required("lastVehicle", _lastVehicle);
    fields.Required("baseVehicleLogic", _baseVehicleLogic);
}

void SetReviveVehicle::Construct(SignalBus& signalBus) { _signalBus = signalBus; }

void SetReviveVehicle::OnStart() {
    // Construct has to run before the start; otherwise nothing is announced.
    if (_signalBus) _signalBus->SetReviveVehicleSignal({_baseVehicleLogic, _lastVehicle});
}

void LoseOnDie::Construct(SignalBus& signalBus) {
    signalBus.PlayerDied.Subscribe(this, [&signalBus] { signalBus.OnLose(); });
}

void LoseOnDestroyTransport::Construct(SignalBus& signalBus) {
    signalBus.CarDestroyed.Subscribe(this, [&signalBus] { signalBus.OnLose(); });
}

}  // namespace tarvelo::sandbox
