/*
 * Reports a checkpoint on the signal bus at the first touch that counts, then toggles the optional
 * visualizer's colour and runs the reached actions.
 */
#include "sandbox/scene/rules/check_point.h"

#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/debug/collider_visualizer.h"

namespace tarvelo::sandbox {

using namespace engine;

void CheckPoint::Describe(Fields& fields) {
    fields.Optional("priority", _priority);
    fields.Required("point", _point);
    fields.Optional("colliderVisualizer", _colliderVisualizer);
    fields.Optional("onReached", _onReached);
    _trigger.Describe(fields);
}

void CheckPoint::Construct(SignalBus& signalBus) { _signalBus = signalBus; }

void CheckPoint::OnTriggerEnter(Collider& other) {
    // The bus is tested first because GoesOff succeeds only once: a touch before Construct must
    // not use it up.
    if (!_signalBus || !_trigger.GoesOff(other)) return;
    _signalBus->SetCheckPointSignal({_priority, _point});
    if (_colliderVisualizer) _colliderVisualizer->ToggleColor();
    _onReached();
}

}  // namespace tarvelo::sandbox
