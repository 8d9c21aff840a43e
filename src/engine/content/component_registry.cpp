/*
 * Keeps classes under their names and picks among namesakes by the path of the file that asks.
 * Components and tasks have separate maps but share one search.
 */
#include "engine/content/component_registry.h"

#include "engine/ai/task.h"

namespace tarvelo::engine {
namespace {

template <class Class>
const Class* FindIn(const std::map<std::string, std::vector<const Class*>, std::less<>>& classes, std::string_view name,
                    std::string_view filePath) {
    const auto namesakes = classes.find(name);
    if (namesakes == classes.end()) return nullptr;

    // The slashes make whole folder names match: `boss` fits `levels/boss/door`, but neither
    // `levels/bossy/door` nor a file called `levels/boss`.
    const std::string folders = "/" + std::string(filePath);
    for (const Class* candidate : namesakes->second) {
        if (folders.find("/" + candidate->Namespace + "/") != std::string::npos) return candidate;
    }
    return namesakes->second.front();
}

}  // namespace

void ComponentRegistry::Add(const ComponentClass& componentClass) {
    // Only the address is kept, so the class description must outlive the registry.
    _classes[componentClass.Name].push_back(&componentClass);
}

void ComponentRegistry::Add(const TaskClass& taskClass) { _taskClasses[taskClass.Name].push_back(&taskClass); }

const ComponentClass* ComponentRegistry::Find(std::string_view name, std::string_view filePath) const {
    return FindIn(_classes, name, filePath);
}

const TaskClass* ComponentRegistry::FindTask(std::string_view name, std::string_view filePath) const {
    return FindIn(_taskClasses, name, filePath);
}

}  // namespace tarvelo::engine
