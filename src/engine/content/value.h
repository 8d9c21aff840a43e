#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/layer_mask.h"
#include "engine/core/names.h"

namespace tarvelo::engine {

class Component;
class GameObject;
struct DataNode;

/// A value in a content file, with what is needed to follow the references in it.
/// Whatever does not fit throws a `ContentError` that names the file and the line.
///
/// To make a type readable, give it a `Describe(Fields&)`, or write a `ReadValue(const Value&, T&)` beside it.
class Value {
public:
    /// `object` is the one the value was written on, and `fileRoot` the top object of that file.
    explicit Value(const DataNode& node, GameObject* object = nullptr, GameObject* fileRoot = nullptr)
        : _node(&node), _object(object), _fileRoot(fileRoot) {}

    const DataNode& Node() const { return *_node; }
    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    /// The name under which a member of a map stands.
    const std::string& Key() const;
    const std::string& FilePath() const;
    const std::string& Text() const;
    std::vector<Value> Items() const;

    /// Null reads as a map without members.
    std::vector<Value> Members() const;
    std::optional<Value> Member(std::string_view key) const;

    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    /// The text, checked to name an existing file under content/ once `extension` is added.
    const std::string& ContentPath(std::string_view extension) const;

    /// Follows "Child/Grandchild", "..", ".", "/FromTheTopOfThisFile" or "$UniqueNameInThisFile/Child".
    GameObject& FindObject(std::string_view path) const;

    /// Reads "path" or "path:selector", where the selector is a component's class or label.
    Component& FindComponent(const std::type_info& wanted, bool (*matches)(Component&)) const;

    int FindEnumMember(std::string_view name, std::span<const EnumMember> members) const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void Expected(std::string_view what) const;

private:
    const DataNode* _node;
    GameObject* _object;
    GameObject* _fileRoot;
};

void ReadValue(const Value& value, bool& result);
void ReadValue(const Value& value, int& result);
void ReadValue(const Value& value, float& result);
void ReadValue(const Value& value, double& result);
void ReadValue(const Value& value, std::string& result);

/// `[x, y]`, or one number for both.
void ReadValue(const Value& value, Vec2& result);

/// `[left, bottom, right, top]`.
void ReadValue(const Value& value, Rect& result);

/// `"#rrggbb"` or `"#rrggbbaa"`.
std::optional<Color> ParseColor(std::string_view text);
void ReadValue(const Value& value, Color& result);
void ReadValue(const Value& value, LayerMask& result);

/// A number, or a name from content/engine/physics.yaml.
int ReadLayer(const Value& value);

}  // namespace tarvelo::engine
