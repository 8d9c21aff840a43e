#include "sandbox/scene/rules/player_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/core/layers.h"

namespace tarvelo::sandbox {

using namespace engine;

void PlayerTrigger::Describe(Fields& fields) { fields.Required("layers", _layers); }

bool PlayerTrigger::GoesOff(const Collider& other) {
    const GameObject& visitor = other.Object();
    if (_completed || !_layers.Contains(visitor.Layer())) return false;
    if (visitor.Layer() == layers::Sensor && !visitor.GetComponent<IInteractionTrigger>()) return false;
    _completed = true;
    return true;
}

}  // namespace tarvelo::sandbox
