/*
 * Boils trigger events down to one signal, touching or not. GroundSensor lists the solid colliders
 * inside its trigger and calls OnTouchChanged when the first comes in and when the last is gone.
 * The subclasses choose the layers and turn the signal into a bike's seat or a wheel's dust.
 */
#include "sandbox/items/vehicles/ground_sensors.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/seats/seat_interaction.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"

namespace tarvelo::sandbox {

using namespace engine;

void GroundSensor::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !_ground.Contains(other.Object().Layer())) return;
    _touched.emplace_back(other);
    // A second collider makes the size 2 and stays silent, so crossing from one piece of ground to
    // the next does not restart the effect.
    if (_touched.size() == 1) OnTouchChanged(true);
}

void GroundSensor::OnTriggerExit(Collider& other) {
    const auto isGone = [&other](const Ref<Collider>& touched) { return !touched || touched.Get() == &other; };
    // The count keeps the exit of an unlisted collider from reporting a loss of touch. Refs whose
    // collider has been destroyed are swept out by the same pass.
    if (std::erase_if(_touched, isGone) > 0 && _touched.empty()) OnTouchChanged(false);
}

BikeHorizontHandler::BikeHorizontHandler()
    : GroundSensor(LayerMask::Of({layers::Ground, layers::Prop, layers::Hard})) {}

void BikeHorizontHandler::Describe(Fields& fields) {
    fields.Required("baseVehicleLogic", _baseVehicleLogic);
    fields.Required("interactButton", _interactButton);
}

void BikeHorizontHandler::OnTouchChanged(bool isTouching) {
    if (isTouching) _baseVehicleLogic->RemoveCharacter();
    _interactButton->Object().SetActive(!isTouching);
}

WheelsParticleHandler::WheelsParticleHandler() : GroundSensor(LayerMask::Of({layers::Ground})) {}

void WheelsParticleHandler::Describe(Fields& fields) { fields.Required("particle", _particle); }

void WheelsParticleHandler::OnTouchChanged(bool isTouching) { isTouching ? _particle->Play() : _particle->Stop(); }

}  // namespace tarvelo::sandbox
