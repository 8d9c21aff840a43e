#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::sandbox {

/// Those of seats/, vehicles/ and machines/.
void RegisterVehicleComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::sandbox
