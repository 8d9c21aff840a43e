/*
 * Declares the one function that registers the mode's components.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::pellix {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::pellix
