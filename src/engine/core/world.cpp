/*
 * Keeps two trees of objects, the scene's and the kept ones, and takes their components through
 * activation, start, updates and destruction. A change appends the components it concerns to the
 * shared `_affected`, calls them from a remembered position on, then cuts the list back, so
 * callbacks may set off further changes. Destroyed objects lose their refs but keep their memory
 * in the graveyard until `Sweep`, as their code may still be on the stack.
 */
#include "engine/core/world.h"

#include <algorithm>

namespace tarvelo::engine {
namespace {

// The position here is also the number of the hook: `BeginUpdating` fills `_updating` by position,
// and `Update` reads it by the value of `Hook`.
constexpr std::array UpdateHooks{Hook::FixedUpdate, Hook::Update, Hook::LateUpdate};
constexpr std::array UpdateCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};

void AppendChildren(const GameObject& parent, std::vector<Ref<GameObject>>& objects) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        objects.emplace_back(parent.Child(i));
        AppendChildren(parent.Child(i), objects);
    }
}

}  // namespace

// The tops have no parent, which `CollectActivityChanges` counts as inactive, so their flags are
// set by hand. Nothing below an inactive top could become active.
World::World() {
    for (GameObject* top : {&_sceneTop, &_keptTop}) top->_isTop = top->_isActive = true;
}

std::uint64_t World::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

void World::KeepAcrossScenes(GameObject& object) {
    // An object already below the kept top stays where it is, or it would be torn from its parent.
    if (!IsKept(object)) object.SetParent(_keptTop);
}

std::vector<Ref<GameObject>> World::All() const {
    std::vector<Ref<GameObject>> objects;
    AppendChildren(_sceneTop, objects);
    AppendChildren(_keptTop, objects);
    return objects;
}

GameObject& World::Insert(std::unique_ptr<GameObject> object, Ref<GameObject> parent) {
    GameObject& inserted = (parent ? *parent : _sceneTop).Adopt(std::move(object));
    // What is made under a dying parent goes with it and never comes to life.
    inserted._isEnding = parent && parent->_isEnding;
    return inserted;
}

template <class Call>
void World::ForAffected(std::size_t first, bool builtIn, Call call) {
    // By index, as a callback may add to the list and so move its elements. A ref is empty if an
    // earlier callback destroyed the component.
    for (std::size_t i = first; i < _affected.size(); ++i) {
        Component* component = _affected[i].Get();
        if (component != nullptr && component->Class().IsBuiltIn == builtIn) call(*component);
    }
}

void World::RefreshActivity(GameObject& object) {
    const std::size_t first = _affected.size();
    CollectActivityChanges(object);

    const auto sync = [](Component& component) { component.SyncWithFlags(); };
    // One direction holds for the whole list, as a child is active only under an active parent.
    // Going on, all the built-in components are created before the first is synced, and the game's
    // follow; going off, the game's come first.
    if (object._isActive) {
        ForAffected(first, true, [](Component& component) { component.CreateOnce(); });
        ForAffected(first, true, sync);
        ForAffected(first, false, sync);
    } else {
        ForAffected(first, false, sync);
        ForAffected(first, true, sync);
    }
    _affected.resize(first);
}

void World::CollectActivityChanges(GameObject& object) {
    const bool isActive =
        object._isActiveSelf && !object._isEnding && object._parent != nullptr && object._parent->_isActive;
    // An unchanged object ends the descent: a child switched off by its own flag stays off when
    // its parent goes on, and nothing below it is listed.
    if (std::exchange(object._isActive, isActive) == isActive) return;

    for (const auto& component : object._components) _affected.emplace_back(*component);
    for (const auto& child : object._children) CollectActivityChanges(*child);
}

void World::BeginUpdating(Component& component) {
    if (!component._isStarted) _starting.emplace_back(component);
    for (std::size_t i = 0; i < UpdateHooks.size(); ++i) {
        if (component.Class().Has(UpdateHooks[i])) _updating[i].Join(component, component._updateSeats[i]);
    }
}

void World::EndUpdating(Component& component) {
    for (std::size_t i = 0; i < UpdateHooks.size(); ++i) _updating[i].Leave(component._updateSeats[i]);
}

void World::StartPending() {
    // The list grows while it is walked, as starting components make others.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // Marked before the call, so a component listed twice starts once. One that is not running
        // stays unmarked, and `BeginUpdating` lists it again.
        if (component == nullptr || !component->_isRunning || std::exchange(component->_isStarted, true)) continue;
        Guarded(component, [component] { component->OnStart(); });
    }
    _starting.clear();
}

void World::Update(Hook hook, const GameObject* only) {
    // Before each hook, so what begins updating in a fixed step starts before `OnUpdate`. Pending
    // components outside `only` start too.
    StartPending();
    const auto index = static_cast<std::size_t>(hook);
    _updating[index].ForEach([&](Component& component) {
        if (only != nullptr && !component.Object().IsUnder(*only)) return;
        Guarded(component, [&] { (component.*UpdateCallbacks[index])(); });
    });
}

void World::DestroyLater(Ref<GameObject> object, float delay) {
    if (object) _doomedObjects.push_back({object, Time().Now() + delay});
}

void World::DestroyLater(Ref<Component> component) { _doomedComponents.push_back(component); }

void World::MarkEnding(GameObject& object) {
    object._isEnding = true;
    object._isActive = false;
    for (const auto& component : object._components) {
        if (!std::exchange(component->_isEnding, true)) _affected.emplace_back(*component);
    }
    for (const auto& child : object._children) MarkEnding(*child);
}

// The game's components go before the built-in ones, and each group is synced as a whole before
// its first `OnDestroy`. Only what was created gets that call, and just once.
void World::EndComponents(std::size_t first) {
    for (const bool builtIn : {false, true}) {
        ForAffected(first, builtIn, [](Component& component) { component.SyncWithFlags(); });
        ForAffected(first, builtIn, [](Component& component) {
            if (std::exchange(component._isCreated, false)) Guarded(component, [&] { component.OnDestroy(); });
        });
    }
    _affected.resize(first);
}

void World::DestroyNow(GameObject& object) {
    // The tops, which have no parent, stay. An object already ending is left to the call that is
    // ending it, so it is not buried twice.
    if (object._isEnding || object._parent == nullptr) return;
    const std::size_t first = _affected.size();
    MarkEnding(object);
    EndComponents(first);
    Bury(object);
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component._isEnding, true)) return;
    _affected.emplace_back(component);
    EndComponents(_affected.size() - 1);
    component.Expire();
    _graveyard.push_back(component.Object().Detach(component));
}

void World::DestroyChildrenOf(GameObject& top) {
    // Again and again, as a dying object may leave another behind.
    while (top.ChildCount() > 0) {
        const std::vector<Ref<GameObject>> children = top.Children();
        const std::size_t first = _affected.size();
        // All are marked before the first callback, so a child that destroys its sibling there
        // changes nothing, and both are buried below.
        for (const Ref<GameObject>& child : children) MarkEnding(*child);
        EndComponents(first);
        for (auto child = children.rbegin(); child != children.rend(); ++child) Bury(**child);
    }
}

void World::DestroyScene() {
    DestroyChildrenOf(_sceneTop);
    // What a component owns ends only when it is freed, and its tweens must not run on into the next scene.
    Sweep();
}

void World::DestroyEverything() {
    // A dying kept object may leave another in the scene, so that is checked again. The kept top
    // is empty once its call returns.
    do {
        DestroyChildrenOf(_sceneTop);
        DestroyChildrenOf(_keptTop);
    } while (_sceneTop.ChildCount() > 0);
    Sweep();
}

void World::Bury(GameObject& object) {
    ExpireTree(object);
    _graveyard.push_back(object._parent->Release(object));
}

void World::ExpireTree(GameObject& object) {
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (const auto& child : object._children) ExpireTree(*child);
}

void World::Sweep() {
    // Both lists grow while they are walked.
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        // A copy, as callbacks of `DestroyNow` may add to the list and move its elements.
        const Doomed doomed = _doomedObjects[i];
        if (doomed.Object && doomed.Due <= Time().Now()) DestroyNow(*doomed.Object);
    }
    std::erase_if(_doomedObjects, [](const Doomed& doomed) { return !doomed.Object; });

    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        if (Component* component = _doomedComponents[i].Get()) DestroyNow(*component);
    }
    _doomedComponents.clear();
    _graveyard.clear();
}

void World::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component) Guarded(component, [&] { component->OnApplicationPause(isPaused); });
    }
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component) Guarded(component, [&] { component->OnApplicationQuit(); });
    }
}

}  // namespace tarvelo::engine
