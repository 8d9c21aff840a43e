/*
 * Fills the engine's component registry with the concrete types of seats, machines and vehicles,
 * one Add call for each kind of role, such as seat places, interactions, buttons, vehicle logic
 * and damage.
 */
#include "sandbox/items/vehicles/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/items/machines/backpack.h"
#include "sandbox/items/machines/backpack_piston.h"
#include "sandbox/items/machines/electro_chair.h"
#include "sandbox/items/machines/hydraulic_press.h"
#include "sandbox/items/machines/linkage.h"
#include "sandbox/items/seats/door_blocker.h"
#include "sandbox/items/seats/passage.h"
#include "sandbox/items/seats/seat_interaction.h"
#include "sandbox/items/seats/strapped_seat.h"
#include "sandbox/items/vehicles/ground_sensors.h"
#include "sandbox/items/vehicles/tank_logic.h"
#include "sandbox/items/vehicles/vehicle.h"
#include "sandbox/items/vehicles/vehicle_damager.h"
#include "sandbox/items/vehicles/vehicle_health_part.h"
#include "sandbox/items/vehicles/wreckage.h"

namespace tarvelo::sandbox {

void RegisterVehicleComponents(engine::ComponentRegistry& registry) {
    registry.Add<BackpackPlace, ChairSeatPlace, HydraulicPressSeatPlace, VehicleSeatPlace>();
    registry.Add<Passage, VehicleTriggerHadler, VehicleTriggerHolder>();
    registry.Add<BackpackInteraction, ElectroChairInteraction, HydraulicPressInteraction, VehicleInteraction>();
    registry.Add<BackpackInteractionButton, ChairInteractionButton, HydraulicPressInteractionButton,
                 TankInteractionButton, VehicleInteractionButton>();
    // BaseVehicleLogic is a concrete class, so it is listed beside its subclass TankLogic.
    // GroundSensor, the base of the last two, has a pure virtual method, so no object can be made
    // of it and it stays out.
    registry.Add<BaseVehicleLogic, TankLogic, Vehicle, BikeHorizontHandler, WheelsParticleHandler>();
    // RammingDamager, the base of the first two, is not listed. Its fields still reach them, since
    // TankDamager inherits its Describe and VehicleDamager calls it.
    registry.Add<TankDamager, VehicleDamager, VehicleHealthPart, DamagedPart>();
    registry.Add<Backpack, BackpackPiston, ElectroChair, HydraulicPress, HydraulicPistonAnimate, SetPosition>();
}

}  // namespace tarvelo::sandbox
