/*
 * Declares the one call that registers the toilets' components and tasks.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

void RegisterToiletComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
