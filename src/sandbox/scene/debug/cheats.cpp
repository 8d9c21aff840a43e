/*
 * Exposes two actions that pass straight to `OnWin` and `OnLose` of the signal bus; `Construct`
 * has to supply the bus before either runs.
 */
#include "sandbox/scene/debug/cheats.h"

#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"

namespace tarvelo::sandbox {

using namespace engine;

void Cheats::Describe(Fields& fields) {
    fields.Action("Win", [this] { Win(); });
    fields.Action("Lose", [this] { Lose(); });
}

void Cheats::Construct(SignalBus& signalBus) { _signalBus = signalBus; }

void Cheats::Win() const { _signalBus->OnWin(); }

void Cheats::Lose() const { _signalBus->OnLose(); }

}  // namespace tarvelo::sandbox
