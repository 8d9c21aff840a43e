/*
 * Maintains the scene tree and the components on its nodes. A parent owns its children, while
 * `_parent` is a plain pointer back, so a move takes the owning pointer out with `Release` and
 * passes it to `Adopt`. Those helpers leave hierarchy and activity callbacks to their callers,
 * which first finish the change to the tree. Internally the topmost scene objects do have a hidden
 * parent, which `Parent` reports as empty.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/layer_mask.h"
#include "engine/core/world.h"

namespace tarvelo::engine {
namespace {

template <class T>
auto PlaceOf(const std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    return std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get) - owners.begin();
}

// `wanted` must be in `owners`, as the place found is dereferenced unchecked. The pointer is moved
// out before the erase, which would otherwise destroy the object. The others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = owners.begin() + PlaceOf(owners, wanted);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

GameObject::GameObject(std::string name) : _id(World::NextId()), _name(std::move(name)) {}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("a layer is a number from 0 to 31");
    if (std::exchange(_layer, layer) != layer) NotifyHierarchyChanged();
}

// Asks `Parent()` rather than `_parent`, which keeps the hidden parent's name out of the path.
std::string GameObject::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) Objects().RefreshActivity(*this);
}

Ref<GameObject> GameObject::Parent() const { return _parent != nullptr && !_parent->_isTop ? _parent : nullptr; }

Ref<GameObject> GameObject::Root() { return Parent() ? _parent->Root() : Ref(this); }

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
    GameObject& target = parent ? *parent : Objects().SceneTop();
    // Comes before the checks that throw, so a request that changes nothing or involves an ending
    // object is ignored quietly.
    if (&target == _parent || _isEnding || target._isEnding) return;
    if (_parent == nullptr) throw std::logic_error("a template cannot be given a parent; instantiate it");
    // A cycle would cut the branch off from the scene and make the upward recursions endless.
    if (target.IsUnder(*this)) throw std::logic_error("an object cannot be put under itself");

    // Copied before the move, because `WorldPose` returns a reference to a cache that is
    // recomputed under the new parent.
    const Pose pose = WorldPose();
    const float z = Z();
    target.Adopt(_parent->Release(*this));
    if (keep == Keep::WorldPose) {
        SetWorldScale(pose.Scale);
        SetWorldPose(pose.Position, pose.Angle);
        // Depths add up along the tree: an object at 5 put under a target at 3 gets a local depth
        // of 2.
        _z = z - target.Z();
    }
    // `Notify` goes by the activity held until the refresh below, so an object moved under an
    // inactive parent still hears of its move.
    NotifyHierarchyChanged();
    Objects().RefreshActivity(*this);
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsUnder(ancestor));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

int GameObject::SiblingIndex() const {
    return _parent != nullptr ? static_cast<int>(PlaceOf(_parent->_children, *this)) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<GameObject> self = TakeOut(siblings, *this);
    // The index counts without the object itself, which is already out. In A B C D, moving A to 2
    // gives B C A D, and anything above 3 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

// Takes one step and recurses on the rest. An empty name stays put, so "Wick//Spark" equals
// "Wick/Spark". Only the first child of a matching name is followed, with no return to a later
// namesake.
Ref<GameObject> GameObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    Ref<GameObject> next;
    if (name.empty() || name == ".") {
        next = this;
    } else if (name == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(_children, name, &GameObject::_name); child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& GameObject::AddComponent(const ComponentClass& componentClass) {
    Component& component = Attach(componentClass);
    component.SyncWithFlags();
    return component;
}

Component& GameObject::Attach(const ComponentClass& componentClass) {
    Component& component = *_components.emplace_back(componentClass.Create());
    component._object = this;
    component._class = &componentClass;
    // On an ending object this makes `CreateOnce` refuse, so a late component gets no `OnCreate`.
    component._isEnding = _isEnding;
    // A union over the components that `Detach` does not lower. It serves to skip quickly;
    // `Notify` still asks each component's class.
    _hooks |= componentClass.Hooks;
    return component;
}

std::unique_ptr<Component> GameObject::Detach(Component& component) { return TakeOut(_components, component); }

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    // Needed even if the local pose is unchanged: the cached pose belongs to the old parent, and
    // nothing under a stale pose may count as fresh.
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Release(GameObject& child) {
    child._parent = nullptr;
    return TakeOut(_children, child);
}

void GameObject::NotifyHierarchyChanged() {
    Notify(Hook::HierarchyChanged, [](Component& component) { component.OnHierarchyChanged(); });
    // Goes by index and rereads the count, since the callbacks may change the children.
    for (int i = 0; i < ChildCount(); ++i) Child(i).NotifyHierarchyChanged();
}

Ref<GameObject> CreateObject(std::string name, Ref<GameObject> parent) {
    GameObject& object = Objects().Insert(std::make_unique<GameObject>(std::move(name)), parent);
    Objects().RefreshActivity(object);
    return object;
}

void Destroy(Ref<GameObject> object, float delay) { Objects().DestroyLater(object, delay); }

void DestroyImmediate(Ref<GameObject> object) {
    if (object) Objects().DestroyNow(*object);
}

void DestroyComponent(Ref<Component> component) { Objects().DestroyLater(component); }

}  // namespace tarvelo::engine
