#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

/// Stamps, breakable props, and the sounds of hitting and breaking.
void RegisterDestructionComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
