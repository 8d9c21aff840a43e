/*
 * Declares the single call that registers the sandbox's components.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
