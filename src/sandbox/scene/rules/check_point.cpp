#include "sandbox/scene/rules/check_point.h"

#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"

namespace tarvelo::sandbox {

using namespace engine;

void CheckPoint::Describe(Fields& fields) {
    fields.Optional("priority", _priority);
    fields.Required("point", _point);
    fields.Optional("onReached", _onReached);
    _trigger.Describe(fields);
}

void CheckPoint::Construct(SignalBus& signalBus) { _signalBus = signalBus; }

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!_signalBus || !_trigger.GoesOff(other)) return;
    _signalBus->SetCheckPointSignal({_priority, _point});
    _onReached();
}

}  // namespace tarvelo::sandbox
