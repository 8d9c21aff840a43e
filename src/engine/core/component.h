#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {

class Collider;
class Component;
class Fields;
class GameObject;
class Joint;
class Sprite;
class TimedCall;
class TweenFactory;
struct Collision;

/// The callbacks that cost something to deliver, and so go only to classes that override them.
enum class Hook {
    FixedUpdate,
    Update,
    LateUpdate,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    JointBreak,
    Moved,
    HierarchyChanged,
};

/// What the engine knows of one class of component.
struct ComponentClass {
    std::string Name;
    std::string Namespace;
    std::unique_ptr<Component> (*Create)();
    unsigned Hooks;
    bool IsBuiltIn;
    std::size_t Number;  // counts the classes from 0, in the order they are first asked for

    bool Has(Hook hook) const { return (Hooks >> static_cast<unsigned>(hook) & 1U) != 0; }
};

/// A piece of behaviour on a `GameObject`. The callbacks may be overridden privately.
///
/// When objects come to life together, the engine's own components are made ready first. Then each game component,
/// in hierarchy order, gets `OnCreate` and `OnEnable`. Going away runs the game's components first.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the designer's fields. The one list serves loading, copying and checking, so it must not vary.
    virtual void Describe(Fields& /*fields*/) {}

    /// Once, on the inert original that a file of objects builds, for slow work that all its copies share.
    virtual void OnLoaded() {}

    /// Before `OnLoaded`, the pictures whose texels it reads: those of the whole file are rasterised at once, side by
    /// side, as it loads.
    virtual void ListPicturesToRasterise(std::vector<Sprite>& /*pictures*/) const {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything that is destroyed along with this can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Contacts reach disabled components too, as long as their object is active.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak(Joint& /*joint*/) {}

    /// The world pose has changed since it was last read. Only for taking note: the tree is in mid-change.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent or a new layer.
    virtual void OnHierarchyChanged() {}

    GameObject& Object() const { return *_object; }
    const ComponentClass& Class() const { return *_class; }

    /// Tells apart components of one class on an object while content is read: "feet" for `BoxCollider.feet`.
    const std::string& Alias() const { return _alias; }

    /// A disabled component gets no updates, and can still be called.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine to its first wait. It stops when the object is deactivated; an inactive one starts none.
    Ref<Coroutine> StartCoroutine(Routine routine);
    void StopCoroutine(Ref<Coroutine> coroutine);
    void StopAllCoroutines();

    /// Timed calls run on game time, also while the object is inactive.
    Ref<TimedCall> Invoke(float delay, std::function<void()> call);
    Ref<TimedCall> InvokeRepeating(float delay, float interval, std::function<void()> call);
    void CancelInvoke(Ref<TimedCall> call);
    void CancelInvoke();

    /// Makes tweens that end with this component. See animation/tweens.h.
    TweenFactory Tweens() const;

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class World;

    void CreateOnce();

    /// Sends whichever of `OnCreate`, `OnEnable` and `OnDisable` the flags now call for.
    void SyncWithFlags();

    GameObject* _object = nullptr;
    const ComponentClass* _class = nullptr;
    std::string _alias;
    std::array<RosterSeat, 3> _updateSeats;  // by `Hook`
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isEnding = false;
    bool _hasRoutines = false;
};

namespace detail {

ComponentClass MakeComponentClass(const std::type_info& type, std::unique_ptr<Component> (*create)(),
                                  std::initializer_list<bool> inheritsHook);

// Accepts only a method that `Component` itself declares. A private override fails to match as well.
template <class... Args>
void InheritedFromComponent(void (Component::*)(Args...));

}  // namespace detail

template <class T>
const ComponentClass& ClassOf() {
    using detail::InheritedFromComponent;
    static const ComponentClass described = detail::MakeComponentClass(
        typeid(T), []() -> std::unique_ptr<Component> {
        return std::make_unique<T>(); },
        // clang-format off
        {
            requires { InheritedFromComponent(&T::OnFixedUpdate); },
            requires { InheritedFromComponent(&T::OnUpdate); },
            requires { InheritedFromComponent(&T::OnLateUpdate); },
            requires { InheritedFromComponent(&T::OnCollisionEnter); },
            requires { InheritedFromComponent(&T::OnCollisionStay); },
            requires { InheritedFromComponent(&T::OnCollisionExit); },
            requires { InheritedFromComponent(&T::OnTriggerEnter); },
            requires { InheritedFromComponent(&T::OnTriggerStay); },
            requires { InheritedFromComponent(&T::OnTriggerExit); },
            requires { InheritedFromComponent(&T::OnJointBreak); },
            requires { InheritedFromComponent(&T::OnMoved); },
            requires { InheritedFromComponent(&T::OnHierarchyChanged); },
        });
// clang-format on
return described;
}

}  // namespace tarvelo::engine
