#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {

struct TaskClass;

/// The classes of component, and of behaviour-tree task, that content can name.
class ComponentRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(ClassOf<Components>()), ...);
    }

    template <class... Tasks>
    void AddTasks() {
        (Add(Tasks::template ClassOf<Tasks>()), ...);
    }

    void Add(const ComponentClass& componentClass);
    void Add(const TaskClass& taskClass);

    /// Where classes share a name, a file gets the one whose namespace is a folder of its path,
    /// or else the first that was added. Null for an unknown name.
    const ComponentClass* Find(std::string_view name, std::string_view filePath) const;
    const TaskClass* FindTask(std::string_view name, std::string_view filePath) const;

private:
    std::map<std::string, std::vector<const ComponentClass*>, std::less<>> _classes;
    std::map<std::string, std::vector<const TaskClass*>, std::less<>> _taskClasses;
};

ComponentRegistry& Registry();

}  // namespace tarvelo::engine
