/*
 * Declares the call that adds the shell's components to a registry.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::shell {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::shell
