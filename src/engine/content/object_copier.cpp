/*
 * Copies a tree of objects in two passes: first the objects and components, noting the counterpart
 * of each, then the components' fields. The fields have to wait because a reference may point to a
 * part of the tree that is copied later.
 */
#include "engine/content/object_copier.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

std::unique_ptr<GameObject> ObjectCopier::Copy(GameObject& original) {
    std::unique_ptr<GameObject> copy = CopyTree(original);
    for (const auto& [from, to] : _components) Fields::Of(*from).CopyTo(Fields::Of(*to), *this);
    return copy;
}

std::unique_ptr<GameObject> ObjectCopier::CopyTree(GameObject& original) {
    auto copy = std::make_unique<GameObject>(original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_isActiveSelf = original._isActiveSelf;
    copy->_position = original._position;
    copy->_z = original._z;
    copy->_angle = original._angle;
    copy->_scale = original._scale;
    copy->_halfTurn = original._halfTurn;
    _counterparts.emplace(&original, copy.get());

    for (const auto& component : original._components) {
        Component& twin = copy->Attach(component->Class());
        twin._isEnabled = component->_isEnabled;
        _counterparts.emplace(component.get(), &twin);
        // Kept in a list as well, since `_counterparts` also holds the objects, which have no
        // described fields to copy.
        _components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) copy->Adopt(CopyTree(*child));
    return copy;
}

Tracked* CounterpartOf(const Tracked& original, const ObjectCopier& copier) {
    const auto found = copier._counterparts.find(&original);
    // Null makes `CopyValue` keep a reference to something outside the tree as it is.
    return found != copier._counterparts.end() ? found->second : nullptr;
}

}  // namespace tarvelo::engine
