/*
 * Declares the call that registers this mode's components and tasks.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::drumfire {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::drumfire
