#include "sandbox/characters/states/limp_states.h"

#include "sandbox/characters/puppet/standing_system.h"

namespace tarvelo::sandbox {

void MotionPuppetState::Enter() { _standingSystem->MakeDoll(); }

void MotionPuppetState::Exit() {
    MotionState::Exit();
    _standingSystem->RestoreLastState();
}

void PuppetDeathState::Enter() { _standingSystem->MakeDead(); }

}  // namespace tarvelo::sandbox
