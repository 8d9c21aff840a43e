/*
 * Decides whether a touch counts as the player's arrival. The layer mask filters first; then a
 * sensor must carry an interaction trigger, and a vehicle part must belong to a vehicle that has
 * not been destroyed. Other layers in the mask need no further test.
 */
#include "sandbox/scene/rules/player_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"

namespace tarvelo::sandbox {

using namespace engine;

void PlayerTrigger::Describe(Fields& fields) { fields.Required("layers", _layers); }

namespace {

/// A wheel thrown off a wreck is on the vehicles' layer too.
bool IsWholeVehicle(const GameObject& part) {
    const Ref<BaseVehicleLogic> vehicle = part.GetComponentInParent<BaseVehicleLogic>();
    return vehicle && !vehicle->HasDestructed();
}

}  // namespace

bool PlayerTrigger::GoesOff(const Collider& other) {
    const GameObject& visitor = other.Object();
    if (_completed || !_layers.Contains(visitor.Layer())) return false;
    if (visitor.Layer() == layers::Sensor && !visitor.GetComponent<IInteractionTrigger>()) return false;
    if (visitor.Layer() == layers::Vehicle && !IsWholeVehicle(visitor)) return false;
    // Set only after the tests, so a rejected visitor leaves the trigger ready.
    _completed = true;
    return true;
}

}  // namespace tarvelo::sandbox
