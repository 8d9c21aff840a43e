/*
 * Gathers the component registration of the whole game into one function, which `main` passes to
 * the engine in its options.
 */
#include "app/modules.h"

#include "modes/drumfire/components.h"
#include "modes/grimhold/components.h"
#include "modes/pellix/components.h"
#include "modes/tolvern/components.h"
#include "modes/velkin/components.h"
#include "modes/zorpfling/components.h"
#include "sandbox/components.h"
#include "services/components.h"
#include "shell/components.h"

namespace tarvelo::app {

void RegisterModules(engine::ComponentRegistry& registry) {
    // A new mode needs its header above and its call here, or the registry gets none of its
    // components.
    shell::RegisterComponents(registry);
    services::RegisterComponents(registry);
    sandbox::RegisterComponents(registry);
    pellix::RegisterComponents(registry);
    zorpfling::RegisterComponents(registry);
    drumfire::RegisterComponents(registry);
    tolvern::RegisterComponents(registry);
    velkin::RegisterComponents(registry);
    grimhold::RegisterComponents(registry);
}

}  // namespace tarvelo::app
