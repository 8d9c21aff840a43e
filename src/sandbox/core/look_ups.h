#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/world.h"
#include "sandbox/core/gameplay_sugar.h"

/// Component look-ups that say what is missing, and where.
namespace tarvelo::sandbox::GameplaySugar {

namespace detail {

template <class T>
engine::Ref<T> Checked(engine::Ref<T> found, const engine::GameObject& owner, CanBeNull canBeNull) {
    if (found || canBeNull == CanBeNull::Yes) return found;
    throw std::runtime_error(fmt::format("Single NOT found {} for {}!", engine::ClassName(typeid(T)), owner.Name()));
}

}  // namespace detail

/// On the owner itself.
template <class T>
engine::Ref<T> Get(const engine::GameObject& owner, CanBeNull canBeNull = CanBeNull::Yes) {
    return detail::Checked(owner.GetComponent<T>(), owner, canBeNull);
}

/// On the owner and on what is active under it.
template <class T>
engine::Ref<T> ChildrenGet(const engine::GameObject& owner, CanBeNull canBeNull = CanBeNull::Yes) {
    return detail::Checked(owner.GetComponentInChildren<T>(), owner, canBeNull);
}

/// On the owner and above it.
template <class T>
engine::Ref<T> ParentGet(const engine::GameObject& owner, CanBeNull canBeNull = CanBeNull::Yes) {
    return detail::Checked(owner.GetComponentInParent<T>(), owner, canBeNull);
}

/// Anywhere in the scene.
template <class T>
engine::Ref<T> Find(const engine::GameObject& owner, CanBeNull canBeNull = CanBeNull::Yes) {
    return detail::Checked(engine::Objects().Find<T>(), owner, canBeNull);
}

// These hand what they find to `action`, and do nothing when that is nothing.

template <class T, class Action>
void IfCanGet(const engine::GameObject& owner, Action action) {
    if (const auto found = Get<T>(owner)) action(*found);
}

template <class T, class Action>
void IfCanChildrenGet(const engine::GameObject& owner, Action action) {
    if (const auto found = ChildrenGet<T>(owner)) action(*found);
}

template <class T, class Action>
void IfCanFind(Action action) {
    if (const auto found = engine::Objects().Find<T>()) action(*found);
}

/// Passes `other` on, and logs an error if it is empty.
template <class T>
engine::Ref<T> NotNull(engine::Ref<T> other, engine::Ref<engine::GameObject> owner = nullptr) {
    if (!other) engine::LogError("{} not found{}!", engine::ClassName(typeid(T)), owner ? " for " + owner->Name() : "");
    return other;
}

template <class T>
engine::Ref<T> Important(engine::Ref<T> other, engine::Ref<engine::GameObject> owner = nullptr) {
    return NotNull(other, owner);
}

}  // namespace tarvelo::sandbox::GameplaySugar
