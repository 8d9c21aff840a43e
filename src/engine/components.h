/*
 * Offers one call that registers the engine's component and task classes.
 */
#pragma once

namespace tarvelo::engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace tarvelo::engine
