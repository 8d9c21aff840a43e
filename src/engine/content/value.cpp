/*
 * Reads typed values out of parsed content nodes and follows the references written in them. A
 * `Value` only points at its node, so the document must outlive it; the object and file root go
 * along to its items and members, so that nested references resolve from the same place. The
 * `ReadValue` overloads check the kind of node first and build on one another through `As`, and
 * what does not fit ends in `Fail`, which adds the file and line.
 */
#include "engine/content/value.h"

#include <charconv>
#include <limits>

#include "engine/content/content_library.h"
#include "engine/content/document.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::engine {
namespace {

// True only if the number takes up the whole text: "12" passes, while "12px" stops at the "p" and
// " 12" fails at the space. A number out of the type's range fails too. The result may be written
// even on false, as with "12px".
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& result, Base... base) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, result, base...);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

/// The shallowest object of that name, so that a file's own names win over those inside what it instances.
Ref<GameObject> FindByName(GameObject& root, std::string_view name, const Value& source) {
    // Goes down level by level, starting with the root itself. A level is searched to its end
    // before a match is returned, so that a second one beside it is noticed; a namesake further
    // down is not looked at.
    for (std::vector<Ref<GameObject>> level{root}; !level.empty();) {
        Ref<GameObject> found;
        std::vector<Ref<GameObject>> below;
        for (const Ref<GameObject>& object : level) {
            // `exchange` gives back the earlier match: empty for the first, which passes, and set
            // for the second, which fails.
            if (object->Name() == name && std::exchange(found, object)) {
                source.Fail(fmt::format("more than one object is named \"{}\"", name));
            }
            for (int i = 0; i < object->ChildCount(); ++i) below.emplace_back(object->Child(i));
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace

bool Value::IsNull() const { return _node->Type == DataNode::Kind::Null; }
bool Value::IsText() const { return _node->Type == DataNode::Kind::Text; }
bool Value::IsList() const { return _node->Type == DataNode::Kind::List; }
bool Value::IsMap() const { return _node->Type == DataNode::Kind::Map; }
const std::string& Value::Key() const { return _node->Key; }
const std::string& Value::FilePath() const { return *_node->Path; }

const std::string& Value::Text() const {
    if (!IsText()) Expected("a text");
    return _node->Text;
}

std::vector<Value> Value::Items() const {
    if (!IsList()) Expected("a list");
    std::vector<Value> items;
    for (const DataNode& item : _node->Items) items.emplace_back(item, _object, _fileRoot);
    return items;
}

std::vector<Value> Value::Members() const {
    if (!IsMap() && !IsNull()) Expected("a map of names and values");
    std::vector<Value> members;
    for (const DataNode& member : _node->Items) members.emplace_back(member, _object, _fileRoot);
    return members;
}

std::optional<Value> Value::Member(std::string_view key) const {
    if (!IsMap() && !IsNull()) Expected("a map of names and values");
    // With a key written twice, the first one wins.
    for (const DataNode& member : _node->Items) {
        if (member.Key == key) return Value(member, _object, _fileRoot);
    }
    return std::nullopt;
}

const std::string& Value::ContentPath(std::string_view extension) const {
    const std::string file = Text() + std::string(extension);
    if (!Content().FindFile(file)) Fail(fmt::format("there is no file \"{}\"", file));
    // The extension serves the check alone: "ui/menu" with ".yaml" looks for "ui/menu.yaml" and
    // returns "ui/menu".
    return Text();
}

GameObject& Value::FindObject(std::string_view path) const {
    if (_object == nullptr) Fail("only a component can refer to an object");

    Ref<GameObject> found;
    if (path.starts_with('$')) {
        // In "$Door/Handle" the slash is at 5, which gives the name "Door" and leaves "/Handle" to
        // `Find`. In "$Door" there is none, so the length stands in, and what is left is empty.
        const std::size_t slash = std::min(path.find('/'), path.size());
        found = FindByName(*_fileRoot, path.substr(1, slash - 1), *this);
        if (found) found = found->Find(path.substr(slash));
    } else {
        found = (path.starts_with('/') ? _fileRoot : _object)->Find(path);
    }
    if (!found) Fail(fmt::format("there is no object \"{}\" as seen from {}", path, _object->Path()));
    return *found;
}

Component& Value::FindComponent(const std::type_info& wanted, bool (*matches)(Component&)) const {
    const std::string_view text = Text();
    // "Arm/Hand:Left" splits into the object "Arm/Hand" and the selector "Left". Without a colon
    // the whole text is the path.
    const std::size_t colon = text.find(':');
    const std::string_view selector = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const GameObject& object = FindObject(text.substr(0, colon));

    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // An empty selector lets every component through to `matches`, and the first that passes
        // is taken, in the object's order.
        const bool isSelected = selector.empty() || selector == component.Class().Name || selector == component.Alias();
        if (isSelected && matches(component)) return component;
    }
    Fail(fmt::format("\"{}\" has no {}", text, ClassName(wanted)));
}

int Value::FindEnumMember(std::string_view name, std::span<const EnumMember> members) const {
    std::string names;
    for (const EnumMember& member : members) {
        if (member.Name == name) return member.Value;
        // Gathered for the error alone, so that it can list the choices.
        names += fmt::format("{}{}", names.empty() ? "" : ", ", member.Name);
    }
    Fail(fmt::format("expected one of {}; found \"{}\"", names, name));
}

void Value::Fail(const std::string& message) const { throw ContentError(FilePath(), _node->Line, message); }

void Value::Expected(std::string_view what) const {
    const std::string found = IsText() ? '"' + _node->Text + '"' : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    // A value under the key "speed" gives: speed: expected a number; found "fast". Without a key,
    // the message starts at "expected".
    Fail(fmt::format("{}{}expected {}; found {}", Key(), Key().empty() ? "" : ": ", what, found));
}

void ReadValue(const Value& value, bool& result) {
    if (!value.IsText() || (value.Text() != "true" && value.Text() != "false")) value.Expected("true or false");
    result = value.Text() == "true";
}

void ReadValue(const Value& value, int& result) {
    if (!value.IsText() || !ParseWhole(value.Text(), result)) value.Expected("a whole number");
}

void ReadValue(const Value& value, double& result) {
    // `from_chars` also accepts "inf" and "nan", which the last test turns away.
    if (!value.IsText() || !ParseWhole(value.Text(), result) || !std::isfinite(result)) value.Expected("a number");
}

void ReadValue(const Value& value, float& result) {
    const auto number = value.As<double>();
    // Tested while still a double, because casting one beyond the float range is undefined: 1e39
    // is refused here.
    if (std::abs(number) > std::numeric_limits<float>::max()) value.Expected("a smaller number");
    result = static_cast<float>(number);
}

void ReadValue(const Value& value, std::string& result) { result = value.Text(); }

void ReadValue(const Value& value, Vec2& result) {
    if (value.IsText()) {
        result.X = result.Y = value.As<float>();
        return;
    }
    // The count is checked before the items are indexed below.
    if (!value.IsList() || value.Items().size() != 2) value.Expected("[x, y]");
    const std::vector<Value> items = value.Items();
    result = {items[0].As<float>(), items[1].As<float>()};
}

void ReadValue(const Value& value, Rect& result) {
    if (!value.IsList() || value.Items().size() != 4) value.Expected("[left, bottom, right, top]");
    const std::vector<Value> items = value.Items();
    result = {{items[0].As<float>(), items[1].As<float>()}, {items[2].As<float>(), items[3].As<float>()}};
}

std::optional<Color> ParseColor(std::string_view text) {
    // The length settles the form, 9 characters with alpha and 7 without, and also makes sure that
    // `text[0]` exists.
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!hasAlpha && text.size() != std::string_view("#rrggbb").size()) return std::nullopt;

    std::uint32_t bits = 0;
    if (text[0] != '#' || !ParseWhole(text.substr(1), bits, 16)) return std::nullopt;
    // Opaque alpha goes in below, so that both forms have one layout: "#ff8000" becomes
    // 0xff8000ff, which reads as red 1, green 128/255, blue 0 and alpha 1.
    if (!hasAlpha) bits = bits << 8U | 0xffU;

    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Value& value, Color& result) {
    const std::optional<Color> color = value.IsText() ? ParseColor(value.Text()) : std::nullopt;
    if (!color) value.Expected("a colour in quotes, \"#rrggbb\" or \"#rrggbbaa\"");
    result = *color;
}

void ReadValue(const Value& value, LayerMask& result) {
    if (value.IsText() && value.Text() == "all") {
        result = LayerMask::All();
        return;
    }
    result = {};
    // Text other than "all" fails in `Items`, as it is not a list. An empty list leaves the mask
    // empty.
    for (const Value& item : value.Items()) result = result | LayerMask::Of({ReadLayer(item)});
}

int ReadLayer(const Value& value) {
    // Names come first, so a layer whose name is a number is found by that name.
    if (const std::optional<int> named = Physics().FindLayer(value.Text())) return *named;

    // Digits alone count as a number, which rules out "-1" before the upper bound is tested.
    const bool isNumber = value.Text().find_first_not_of("0123456789") == std::string::npos;
    if (!isNumber || value.As<int>() >= LayerCount) value.Expected("a layer from 0 to 31, or its name");
    return value.As<int>();
}

}  // namespace tarvelo::engine
