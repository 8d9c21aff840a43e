#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

class ComponentRegistry;
class ContentLibrary;

/// Turns a content file into an inert tree of objects: first the tree, through every `from:`,
/// and then the fields, so that a reference can point anywhere in it.
class ObjectBuilder {
public:
    ObjectBuilder(ContentLibrary& library, const ComponentRegistry& components)
        : _library(library), _components(components) {}

    std::unique_ptr<GameObject> Build(const std::string& path);

private:
    /// A component and what each file says of it, the outermost last.
    struct Unread {
        Ref<Component> Target;
        std::vector<Value> Layers;
    };

    void ApplyFile(const std::string& path, GameObject& object);
    void Apply(const DataNode& node, GameObject& object, GameObject& fileRoot);
    void ApplyProperty(const Value& property, GameObject& object);
    void ApplyComponent(const Value& description, GameObject& object);
    void ApplyChild(const Value& description, GameObject& parent, GameObject& fileRoot);
    void Remove(const Value& name, GameObject& object);

    ContentLibrary& _library;
    const ComponentRegistry& _components;
    std::vector<std::string> _openFiles;
    std::vector<Unread> _unread;
};

}  // namespace tarvelo::engine
