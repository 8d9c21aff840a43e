#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {

/// The component classes that content can name.
class ComponentRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(ClassOf<Components>()), ...);
    }

    void Add(const ComponentClass& componentClass);

    /// Where classes share a name, a file gets the one whose namespace is a folder of its path,
    /// or else the first that was added. Null for an unknown name.
    const ComponentClass* Find(std::string_view name, std::string_view filePath) const;

private:
    std::map<std::string, std::vector<const ComponentClass*>, std::less<>> _classes;
};

}  // namespace tarvelo::engine
