#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/pose.h"

namespace tarvelo::engine {

/// Which of its poses an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A half turn about an axis, which in the plane is a mirror: about y it swaps left and right.
enum class HalfTurn { None, AboutX, AboutY };

/// A node of the scene tree: a name, a transform, and the components that give it behaviour.
/// Made by `Instantiate` or `CreateObject`.
class GameObject : public Tracked {
public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Unique within an engine, and rising in the order of creation.
    std::uint64_t Id() const { return _id; }

    /// The names from the top of the tree down, such as "Menu/Canvas/Play".
    std::string Path() const;

    /// True when this and everything above it is switched on, in a scene.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    // The tree.

    /// Empty at the top.
    Ref<GameObject> Parent() const;
    Ref<GameObject> Root();

    /// An empty parent means the top of the scene. The object becomes the last child.
    void SetParent(Ref<GameObject> parent, Keep keep = Keep::WorldPose);

    /// True also for the object itself.
    bool IsUnder(const GameObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(index); }

    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path of names such as "Wick/Spark", in which ".." is the parent.
    Ref<GameObject> Find(std::string_view path);

    // The transform. A pose that is not finite is refused with an exception.

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    float LocalAngle() const { return _angle; }
    void SetLocalAngle(float angle);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    engine::HalfTurn HalfTurn() const { return _halfTurn; }
    void SetHalfTurn(engine::HalfTurn halfTurn);

    /// Depth orders picking, and breaks ties in drawing. Lower is nearer.
    float LocalZ() const { return _z; }
    void SetLocalZ(float z) { _z = z; }
    float Z() const;

    const Pose& WorldPose() const {
        if (_isPoseStale) RefreshPose();
        return _world;
    }
    void SetWorldPose(Vec2 position, float angle);

    Vec2 Position() const { return WorldPose().Position; }
    void SetPosition(Vec2 position);

    /// The turn as seen on screen: under a mirrored parent it runs against the local angle. Not wrapped.
    float Angle() const { return WorldPose().Angle; }
    void SetAngle(float angle);

    /// Signed: a mirror, by scale or by half turn, shows as a negative axis.
    Vec2 Scale() const { return WorldPose().Scale; }

    /// Where the object's own axes point on screen, mirrors included. Unit length.
    Vec2 Right() const { return WorldPose().Axis * Sign(Scale().X); }
    Vec2 Up() const { return WorldPose().Axis.Perpendicular() * Sign(Scale().Y); }

    Vec2 ToWorld(Vec2 localPoint) const { return WorldPose().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldPose().InversePoint(worldPoint); }

    /// Where the object is seen. It trails the world pose on and under a body that is between two steps.
    Pose DrawnPose() const;

    /// Draws this, and what is under it up to the next object with an offset of its own, moved and turned so far.
    void SetDrawOffset(Vec2 position, float angle);
    void ClearDrawOffset() { _hasDrawOffset = false; }

    // Components. `T` is a class or an interface; what is not found is an empty `Ref`.

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }

    /// `configure` gets the component before its `OnCreate`.
    template <class T, class Configure>
    Ref<T> AddComponent(Configure&& configure) {
        auto& component = static_cast<T&>(Attach(ClassOf<T>()));
        configure(component);
        component.Component::SyncWithFlags();
        return component;
    }

    Component& AddComponent(const ComponentClass& componentClass);

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Starts with this object.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (const Ref<T> found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Starts with this object, active or not, and goes on in hierarchy order.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (const auto& child : _children) {
            if (!found && child->Passes(inactive)) found = child->template GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectDeep(found, inactive);
        return found;
    }

    bool HasHook(Hook hook) const { return (_hooks >> static_cast<unsigned>(hook) & 1U) != 0; }

    /// Calls `deliver` for each component that overrides the hook, for as long as the object is active.
    template <class Deliver>
    void Notify(Hook hook, Deliver&& deliver) {
        if (!HasHook(hook)) return;
        for (std::size_t i = 0; i < _components.size() && _isActive; ++i) {
            Component& component = *_components[i];
            if (component._isCreated && component.Class().Has(hook)) Guarded(component, [&] { deliver(component); });
        }
    }

private:
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class World;

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectDeep(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const auto& child : _children) {
            if (child->Passes(inactive)) child->CollectDeep(found, inactive);
        }
    }

    bool Passes(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }

    // These four only change the tree; the callers send the callbacks.
    Component& Attach(const ComponentClass& componentClass);
    std::unique_ptr<Component> Detach(Component& component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Release(GameObject& child);

    void NotifyHierarchyChanged();
    const Pose& ParentPose() const;
    float LocalAngleFor(float worldAngle) const;
    void SetWorldScale(Vec2 scale);
    void RefreshPose() const;
    void MarkMoved();

    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    unsigned _hooks = 0;

    Vec2 _position;
    float _angle = 0;
    Vec2 _scale{1, 1};
    float _z = 0;
    engine::HalfTurn _halfTurn = engine::HalfTurn::None;
    mutable Pose _world;
    mutable bool _isPoseStale = true;  // then so is every pose below

    bool _hasDrawOffset = false;
    Vec2 _drawOffset;
    float _drawTurn = 0;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isTop = false;  // one of the world's hidden parents
    bool _isEnding = false;
    int _layer = 0;
    std::uint64_t _id;
    std::string _name;
    std::string _tag;
};

/// An empty object, at the top of the scene or under `parent`.
Ref<GameObject> CreateObject(std::string name, Ref<GameObject> parent = nullptr);

/// At the end of the frame, or of the one in which `delay` seconds of game time have passed.
/// Destroying nothing, or something twice, is harmless.
void Destroy(Ref<GameObject> object, float delay = 0);
void DestroyImmediate(Ref<GameObject> object);

/// Takes one component off its object at the end of the frame.
void DestroyComponent(Ref<Component> component);

}  // namespace tarvelo::engine
