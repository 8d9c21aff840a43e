/*
 * Fills one component registry for the sandbox by passing it to the registering function of each
 * area in turn.
 */
#include "sandbox/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/characters/components.h"
#include "sandbox/characters/health/components.h"
#include "sandbox/core/components.h"
#include "sandbox/items/destruction/components.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/items/vehicles/components.h"
#include "sandbox/items/weapons/components.h"
#include "sandbox/scene/components.h"
#include "sandbox/scene/puzzles/components.h"

namespace tarvelo::sandbox {

void RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterSceneComponents(registry);
    RegisterPuzzleComponents(registry);
    // EnvironmentObject is the one type added here directly. Types of the other groups come in
    // through their group's function, so a new group needs its own call in this list.
    registry.Add<EnvironmentObject>();
    RegisterCharacterComponents(registry);
    RegisterHealthComponents(registry);
    RegisterDestructionComponents(registry);
    RegisterWeaponComponents(registry);
    RegisterVehicleComponents(registry);
}

}  // namespace tarvelo::sandbox
