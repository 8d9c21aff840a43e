#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Weapons of every kind, explosives, and the areas and buttons by which items are used.
void RegisterWeaponComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
