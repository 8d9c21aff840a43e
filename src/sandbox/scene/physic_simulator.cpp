/*
 * Steps physics from Update or from FixedUpdate, never both at once, as `_timeScaled` chooses.
 */
#include "sandbox/scene/physic_simulator.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::sandbox {

using namespace engine;

void PhysicSimulator::Construct() { Physics().SetStepMode(StepMode::Script); }

void PhysicSimulator::Update() const {
    // The step is as long as the frame's own delta.
    if (_timeScaled) Physics().Simulate(Time().Delta());
}

void PhysicSimulator::FixedUpdate() const {
    if (!_timeScaled) Physics().Simulate(Clock::FixedDelta);
}

}  // namespace tarvelo::sandbox
