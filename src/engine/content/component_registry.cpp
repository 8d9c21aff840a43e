#include "engine/content/component_registry.h"

namespace tarvelo::engine {

void ComponentRegistry::Add(const ComponentClass& componentClass) {
    _classes[componentClass.Name].push_back(&componentClass);
}

const ComponentClass* ComponentRegistry::Find(std::string_view name, std::string_view filePath) const {
    const auto namesakes = _classes.find(name);
    if (namesakes == _classes.end()) return nullptr;

    const std::string folders = "/" + std::string(filePath);
    for (const ComponentClass* candidate : namesakes->second) {
        if (folders.find("/" + candidate->Namespace + "/") != std::string::npos) return candidate;
    }
    return namesakes->second.front();
}

}  // namespace tarvelo::engine
