#include "modes/pellix/components.h"

#include "engine/content/component_registry.h"

namespace tarvelo::pellix {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tarvelo::pellix
