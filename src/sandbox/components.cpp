#include "sandbox/components.h"

#include "engine/content/component_registry.h"

namespace tarvelo::sandbox {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tarvelo::sandbox
