#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

class Fields;
class ObjectCopier;

template <class T>
concept Describable = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// The list that a `Describe` fills in.
///
/// A field is a bool, a number, a string, a `Vec2`, `Rect`, `Color` or `LayerMask`, an enumeration (by member name),
/// a `Ref`, `Template`, `Config` or `Sprite`, a struct with a `Describe` of its own, or a vector, optional or map of
/// them.
class Fields {
public:
    /// Keeps its value when the content does not mention it.
    template <class T>
    void Optional(std::string_view name, T& value) {
        _fields.push_back({name, &value, &ReadField<T>, &CopyField<T>, false});
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        _fields.push_back({name, &value, &ReadField<T>, &CopyField<T>, true});
    }

    /// Offers an operation that content can bind to a button or another event. See `Actions`.
    void Action(std::string_view name, std::function<void()> call) { _actions.emplace_back(name, std::move(call)); }

    /// Each layer is a map. A later one overrides an earlier one, field by field, also inside structs.
    void Read(std::span<const Value> layers) const;
    void CopyTo(const Fields& copy, const ObjectCopier& copier) const;

    /// Empty when there is none of that name.
    std::function<void()> FindAction(std::string_view name) const;

    template <Describable T>
    static Fields Of(T& value) {
        Fields fields;
        value.Describe(fields);
        return fields;
    }

private:
    struct Field {
        std::string_view Name;
        void* Target;
        void (*Read)(std::span<const Value> layers, void* target);
        void (*Copy)(void* from, void* to, const ObjectCopier& copier);
        bool IsRequired;
    };

    template <class T>
    static void ReadField(std::span<const Value> layers, void* target);
    template <class T>
    static void CopyField(void* from, void* to, const ObjectCopier& copier);

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> _actions;
};

/// The counterpart of `original` in the copy that is being made; null when it lies outside what is copied.
Tracked* CounterpartOf(const Tracked& original, const ObjectCopier& copier);

template <class T>
void CopyValue(T& from, T& to, const ObjectCopier& copier) {
    if constexpr (Describable<T>) {
        Fields::Of(from).CopyTo(Fields::Of(to), copier);
    } else {
        to = from;
    }
}

template <Describable T>
void ReadValue(const Value& value, T& result) {
    Fields::Of(result).Read({&value, 1});
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const Value& value, Enum& result) {
    result = static_cast<Enum>(value.FindEnumMember(value.Text(), EnumMembers<Enum>()));
}

template <class T>
void ReadValue(const Value& value, Ref<T>& result) {
    if (value.IsNull()) {
        result = nullptr;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        result = value.FindObject(value.Text());
    } else {
        const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        result = dynamic_cast<T*>(&value.FindComponent(typeid(T), matches));
    }
}

template <class T>
void CopyValue(Ref<T>& from, Ref<T>& to, const ObjectCopier& copier) {
    Tracked* counterpart = from ? CounterpartOf(TrackedOf(*from), copier) : nullptr;
    to = counterpart != nullptr ? Ref<T>(dynamic_cast<T*>(counterpart)) : from;
}

template <class T>
void ReadValue(const Value& value, std::vector<T>& result) {
    const std::vector<Value> items = value.Items();
    result = std::vector<T>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(items[i], result[i]);
}

template <class T>
void CopyValue(std::vector<T>& from, std::vector<T>& to, const ObjectCopier& copier) {
    to = std::vector<T>(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], copier);
}

template <class T>
void ReadValue(const Value& value, std::optional<T>& result) {
    result.reset();
    if (!value.IsNull()) ReadValue(value, result.emplace());
}

template <class T>
void CopyValue(std::optional<T>& from, std::optional<T>& to, const ObjectCopier& copier) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), copier);
}

/// The key is a string or an enumeration.
template <class Key, class T, class Less>
void ReadValue(const Value& value, std::map<Key, T, Less>& result) {
    result.clear();
    for (const Value& member : value.Members()) {
        if constexpr (std::is_enum_v<Key>) {
            ReadValue(member, result[static_cast<Key>(member.FindEnumMember(member.Key(), EnumMembers<Key>()))]);
        } else {
            ReadValue(member, result[member.Key()]);
        }
    }
}

template <class Key, class T, class Less>
void CopyValue(std::map<Key, T, Less>& from, std::map<Key, T, Less>& to, const ObjectCopier& copier) {
    to.clear();
    for (auto& [key, item] : from) CopyValue(item, to[key], copier);
}

template <class T>
void Fields::ReadField(std::span<const Value> layers, void* target) {
    if constexpr (Describable<T>) {
        Of(*static_cast<T*>(target)).Read(layers);
    } else {
        ReadValue(layers.back(), *static_cast<T*>(target));
    }
}

template <class T>
void Fields::CopyField(void* from, void* to, const ObjectCopier& copier) {
    CopyValue(*static_cast<T*>(from), *static_cast<T*>(to), copier);
}

}  // namespace tarvelo::engine
