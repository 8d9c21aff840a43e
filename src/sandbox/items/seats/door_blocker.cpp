/*
 * Opens and shuts the collider of a vehicle's cabin as characters cross its zones. A zone handler
 * filters out everything but characters and reports its own type to the holder. Enter opens at
 * once, Exit shuts after a delay, and a Stay zone sets a flag that holds off the shutting.
 */
#include "sandbox/items/seats/door_blocker.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/materials/type_trigger.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float ShutDelay = 0.3F;

Ref<TypeTrigger> CharacterTriggerOf(const Collider& collider) {
    const Ref<TypeTrigger> trigger = collider.Object().GetComponent<TypeTrigger>();
    return trigger && trigger->Type() == EntityType::Character ? trigger : nullptr;
}

}  // namespace

void VehicleTriggerHolder::Describe(Fields& fields) { fields.Optional("block", _block); }

void VehicleTriggerHolder::OnTriggered(VehicleSideTriggerType type) {
    if (type == VehicleSideTriggerType::Enter) DisableCollider();
    // Leaving the Stay zone does not shut anything by itself; it takes an Exit while the flag is
    // down.
    if (type == VehicleSideTriggerType::Exit && !_stay) Invoke(ShutDelay, [this] { EnableCollider(); });
}

void VehicleTriggerHolder::DisableCollider() {
    // Whoever gets in has just come past an exit.
    CancelInvoke();
    if (_block) _block->SetEnabled(false);
}

void VehicleTriggerHolder::EnableCollider() const {
    // The flag is asked again, because someone may have come into the Stay zone during the delay.
    if (_block && !_stay) _block->SetEnabled(true);
}

void VehicleTriggerHadler::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("vehicleTriggerHolder", _vehicleTriggerHolder);
}

void VehicleTriggerHadler::OnTriggerEnter(Collider& other) {
    const Ref<TypeTrigger> trigger = CharacterTriggerOf(other);
    if (!trigger) return;
    _vehicleTriggerHolder->OnTriggered(_type);
    if (_type != VehicleSideTriggerType::Stay) return;

    _triggers.push_back(trigger);
    _vehicleTriggerHolder->SetStay(true);
}

void VehicleTriggerHadler::OnTriggerExit(Collider& other) {
    if (_type != VehicleSideTriggerType::Stay) return;
    const Ref<TypeTrigger> leaver = CharacterTriggerOf(other);
    // References that have died go too, so that a character destroyed inside the zone does not
    // count as staying from then on. When the first of two characters leaves, one entry remains
    // and the flag stays true.
    std::erase_if(_triggers, [leaver](const Ref<TypeTrigger>& trigger) { return !trigger || trigger == leaver; });
    _vehicleTriggerHolder->SetStay(!_triggers.empty());
}

}  // namespace tarvelo::sandbox
