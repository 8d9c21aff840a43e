/*
 * Declares the one function that adds this mode's components to a registry.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::tolvern {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::tolvern
