#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::services {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::services
