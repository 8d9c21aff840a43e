#include "engine/components.h"

#include "engine/content/component_registry.h"

namespace tarvelo::engine {

void RegisterEngineComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tarvelo::engine
