/*
 * Declares the one call that registers the mode's component types.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::velkin {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::velkin
