/*
 * Declares the one call that registers the character components.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

void RegisterCharacterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
