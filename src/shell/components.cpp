#include "shell/components.h"

#include "engine/content/component_registry.h"

namespace tarvelo::shell {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tarvelo::shell
