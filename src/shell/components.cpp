#include "shell/components.h"

#include "engine/content/component_registry.h"
#include "shell/screens/screen.h"
#include "shell/toolkit/game_factory.h"

namespace tarvelo::shell {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<GameFactory, Screen>(); }

}  // namespace tarvelo::shell
