/*
 * Declares the single call that registers the mode's types, with the registry only forward
 * declared so that callers do not pull in its header.
 */
#pragma once

namespace tarvelo::engine {
class ComponentRegistry;
}

namespace tarvelo::grimhold {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace tarvelo::grimhold
