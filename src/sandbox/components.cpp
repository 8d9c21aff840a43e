#include "sandbox/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/characters/components.h"
#include "sandbox/characters/health/components.h"
#include "sandbox/items/destruction/components.h"

namespace tarvelo::sandbox {

void RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterCharacterComponents(registry);
    RegisterHealthComponents(registry);
    RegisterDestructionComponents(registry);
}

}  // namespace tarvelo::sandbox
