#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace tarvelo::engine {

class Value;

/// Where a copy is put. Without a position it takes the original's local pose.
struct Placement {
    Ref<GameObject> Parent{};
    bool HasPose = false;
    Vec2 Position{};
    float Angle = 0;
};

/// The inert object that the file describes. Built at the first call; throws `ContentError`.
GameObject& PrototypeAt(const std::string& path);

/// Readies the file to be copied soon, its pictures rasterised aside: see `ContentLibrary::Prepare`.
void PreparePrototypeAt(const std::string& path);

/// Copies the object with all under it: the fields that the components describe, with the references
/// among them remapped. `OnCreate` and `OnEnable` have run when this returns, if the copy is active.
GameObject& CopyObject(GameObject& original, const Placement& placement);

namespace detail {

std::string ReadTemplatePath(const Value& value, const std::type_info& type, bool (*hasType)(GameObject&));

template <class T>
Ref<T> PartOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        return object.GetComponent<T>();
    }
}

}  // namespace detail

/// A file of objects that can be copied into the scene, and that has a `T` on its top object.
/// In content: its path. The file is read when it is first used.
template <class T = GameObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : _path(std::move(path)) {}

    template <class U>
    explicit Template(const Template<U>& other) : _path(other.Path()) {}

    const std::string& Path() const { return _path; }

    /// The original, for reading its fields.
    const T& Prototype() const { return *detail::PartOf<T>(PrototypeAt(_path)); }

    /// For a copy that is likely soon, as when the player has chosen what to place: see `ContentLibrary::Prepare`.
    void Prepare() const { PreparePrototypeAt(_path); }

    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Template&) const = default;

private:
    std::string _path;
};

template <class T>
void ReadValue(const Value& value, Template<T>& result) {
    const auto hasType = [](GameObject& object) { return static_cast<bool>(detail::PartOf<T>(object)); };
    result = Template<T>(detail::ReadTemplatePath(value, typeid(T), hasType));
}

template <class T>
Ref<T> Instantiate(const Template<T>& original, Ref<GameObject> parent = nullptr) {
    return detail::PartOf<T>(CopyObject(PrototypeAt(original.Path()), {parent}));
}

/// At that world position and angle.
template <class T>
Ref<T> Instantiate(const Template<T>& original, Vec2 position, float angle = 0, Ref<GameObject> parent = nullptr) {
    return detail::PartOf<T>(CopyObject(PrototypeAt(original.Path()), {parent, true, position, angle}));
}

/// Copies a live object.
inline Ref<GameObject> Instantiate(GameObject& original, Ref<GameObject> parent = nullptr) {
    return CopyObject(original, {parent});
}

}  // namespace tarvelo::engine
