/*
 * Steers the character towards the target's side with an input that builds up gradually and is
 * zeroed on exit.
 */
#include "sandbox/characters/ai/ai_move_toward_target_state.h"

#include "engine/content/fields.h"
#include "sandbox/characters/input_listener.h"

namespace tarvelo::sandbox {

using namespace engine;

void AIMoveTowardTargetConfig::Describe(Fields& fields) {
    fields.Required("distanceToFollowTarget", DistanceToFollowTarget);
    fields.Required("inputSpeed", InputSpeed);
    fields.Required("inputLimit", InputLimit);
}

void AIMoveTowardTargetState::Tick() {
    const float side = _targetConfig->TargetTransform->Position().X > _body->Position().X ? 1 : -1;
    // At an InputSpeed of 2 and an InputLimit of 1, turning from full left to full right takes a
    // second, passing through 0.
    _inputX = MoveTowards(_inputX, side * _config->InputLimit, _config->InputSpeed * Time().Delta());
    _inputListener->InputMovement({_inputX, 0});
}

void AIMoveTowardTargetState::OnExit() { _inputListener->InputMovement({}); }

}  // namespace tarvelo::sandbox
