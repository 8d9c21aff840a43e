/*
 * Declares the entry point that adds the mode's components to a registry.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::zorpfling {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::zorpfling
