#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::app {

/// Registers the components of the shell, the services, the sandbox and every mode.
void RegisterModules(engine::ComponentRegistry& registry);

}  // namespace tarvelo::app
