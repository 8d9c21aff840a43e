/*
 * Ticks the state machine every frame and the brain's own Tick at the set interval; neither runs
 * before Fsm has been filled.
 */
#include "sandbox/characters/ai/ai_base.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void AIBase::Describe(Fields& fields) { fields.Optional("tickDelay", _tickDelay); }

void AIBase::OnUpdate() {
    if (!Fsm) return;
    Fsm->Tick();

    if (Time().Now() <= _timeOfNextTick) return;
    _timeOfNextTick = Time().Now() + _tickDelay;
    Tick();
}

}  // namespace tarvelo::sandbox
