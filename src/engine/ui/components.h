/*
 * Declares the call that registers the interface's components, without including their headers.
 */
#pragma once

namespace tarvelo::engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace tarvelo::engine
