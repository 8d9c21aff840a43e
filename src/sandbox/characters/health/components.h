#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

/// Health, and what harms it or shows the harm: gore and materials.
void RegisterHealthComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
