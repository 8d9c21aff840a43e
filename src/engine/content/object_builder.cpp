/*
 * Builds a tree of objects from a content file in two passes. `ApplyFile` and `Apply` call each
 * other to make the tree: what `from` names is applied first, then the file's own members change
 * or extend it. Meanwhile `ApplyComponent` only gathers component descriptions in `_unread`, and
 * `Build` reads them into fields once the tree is complete.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/content/content_library.h"

namespace tarvelo::engine {
namespace {

/// `key` is "Class" or "Class.label".
Component* FindByKey(const GameObject& object, const std::string& key) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const std::string& name = component.Class().Name;
        if (key == (component.Alias().empty() ? name : name + "." + component.Alias())) return &component;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::Build(const std::string& path) {
    // For "ui/menu" the name is "menu"; without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    auto root = std::make_unique<GameObject>(path.substr(path.rfind('/') + 1));
    ApplyFile(path, *root);

    for (const Unread& unread : _unread) {
        // Empty for a component that a `without` has since removed.
        if (!unread.Target) continue;
        Fields fields = Fields::Of(*unread.Target);
        // Added to the component's own fields, so that any class accepts "enabled" without
        // describing it.
        fields.Optional("enabled", unread.Target->_isEnabled);
        fields.Read(unread.Layers);
    }
    return root;
}

void ObjectBuilder::ApplyFile(const std::string& path, GameObject& object) {
    _openFiles.push_back(path);
    // The object becomes the root of this file, even when it is a child in the file that includes
    // it.
    Apply(_library.Parse(path), object, object);
    _openFiles.pop_back();
}

void ObjectBuilder::Apply(const DataNode& node, GameObject& object, GameObject& fileRoot) {
    const Value description(node, &object, &fileRoot);
    if (const auto from = description.Member("from")) {
        const std::string& path = from->ContentPath(".yaml");
        // Only files still being applied count, so two children may use the same file. If a
        // includes b and b includes a, the list holds both when a comes up again.
        if (std::ranges::count(_openFiles, path) > 0) from->Fail(fmt::format("\"{}\" includes itself", path));
        ApplyFile(path, object);
    }

    for (const Value& member : description.Members()) {
        if (member.Key() == "components") {
            for (const Value& component : member.Members()) ApplyComponent(component, object);
        } else if (member.Key() == "children") {
            for (const Value& child : member.Members()) ApplyChild(child, object, fileRoot);
        } else if (member.Key() == "without") {
            for (const Value& name : member.Items()) Remove(name, object);
        } else if (member.Key() != "from") {
            ApplyProperty(member, object);
        }
    }
}

void ObjectBuilder::ApplyProperty(const Value& property, GameObject& object) {
    const std::string& key = property.Key();
    if (key == "name") {
        // Under a parent, an object has the name that it is listed by.
        if (object._parent == nullptr) object.SetName(property.Text());
    } else if (key == "active") {
        object._isActiveSelf = property.As<bool>();
    } else if (key == "tag") {
        object.SetTag(property.Text());
    } else if (key == "layer") {
        object._layer = ReadLayer(property);
    } else if (key == "position") {
        object.SetLocalPosition(property.As<Vec2>());
    } else if (key == "z") {
        object.SetLocalZ(property.As<float>());
    } else if (key == "angle") {
        object.SetLocalAngle(property.As<float>());
    } else if (key == "scale") {
        object.SetLocalScale(property.As<Vec2>());
    } else if (key == "halfTurn") {
        object.SetHalfTurn(property.As<HalfTurn>());
    } else if (key == "abstract") {
        if (!property.As<bool>()) property.Expected("true");
    } else {
        property.Fail(
            fmt::format("unknown property \"{}\"; expected one of: from, abstract, name, active, tag, layer, "
                        "position, z, angle, scale, halfTurn, without, components, children",
                        key));
    }
}

void ObjectBuilder::ApplyComponent(const Value& description, GameObject& object) {
    const std::string& key = description.Key();
    if (Component* existing = FindByKey(object, key)) {
        // An included file is applied before the one that includes it, so its layer is already
        // listed and this one overrides it field by field.
        std::ranges::find(_unread, Ref(existing), &Unread::Target)->Layers.push_back(description);
        return;
    }

    // "Sound.hit" splits into class "Sound" and alias "hit"; without a dot, npos makes `substr`
    // take the whole key.
    const std::size_t dot = key.find('.');
    const ComponentClass* componentClass = _components.Find(key.substr(0, dot), description.FilePath());
    if (componentClass == nullptr) description.Fail(fmt::format("unknown component \"{}\"", key.substr(0, dot)));

    Component& component = object.Attach(*componentClass);
    if (dot != std::string::npos) component._alias = key.substr(dot + 1);
    _unread.push_back({component, {description}});
}

void ObjectBuilder::ApplyChild(const Value& description, GameObject& parent, GameObject& fileRoot) {
    const std::string& path = description.Key();
    const std::size_t slash = path.rfind('/');
    // For "arm/hand/ring" the holder is "arm/hand" and the name "ring"; the holder must already
    // exist.
    const Ref<GameObject> holder = slash == std::string::npos ? parent : parent.Find(path.substr(0, slash));
    if (!holder) description.Fail(fmt::format("{} has no \"{}\"", parent.Path(), path.substr(0, slash)));

    const std::string name = path.substr(slash + 1);
    if (name.empty() || name.starts_with('.')) description.Fail(fmt::format("\"{}\" is not a name", path));

    // A child that exists already, say from an included file, is changed in place rather than
    // replaced.
    const Ref<GameObject> existing = holder->Find(name);
    Apply(description.Node(), existing ? *existing : holder->Adopt(std::make_unique<GameObject>(name)), fileRoot);
}

void ObjectBuilder::Remove(const Value& name, GameObject& object) {
    const Ref<GameObject> child = object.Find(name.Text());
    // A component wins over a child of the same name. The child has to lie beneath the object;
    // anything else that `Find` reaches is refused.
    if (Component* component = FindByKey(object, name.Text())) {
        object.Detach(*component);
    } else if (child && !object.IsUnder(*child) && child->IsUnder(object)) {
        // The child's own parent lets go of it, as a path may reach deeper than the direct
        // children.
        child->_parent->Release(*child);
    } else {
        name.Fail(fmt::format("{} has no component or child \"{}\"", object.Path(), name.Text()));
    }
}

}  // namespace tarvelo::engine
