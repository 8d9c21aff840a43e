/*
 * Declares the one call that adds the puzzle components to a registry.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

void RegisterPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
