/*
 * Applies the fields that a `Describe` listed: checks and reads them from layers of content,
 * copies them between two objects, or finds an action by name.
 */
#include "engine/content/fields.h"

#include <algorithm>

namespace tarvelo::engine {

void Fields::Read(std::span<const Value> layers) const {
    for (const Value& layer : layers) {
        for (const Value& member : layer.Members()) {
            if (std::ranges::find(_fields, member.Key(), &Field::Name) != _fields.end()) continue;
            std::string names;
            for (const Field& field : _fields) names += fmt::format("{}{}", names.empty() ? "" : ", ", field.Name);
            member.Fail(fmt::format("unknown field \"{}\"; expected one of: {}", member.Key(), names));
        }
    }

    for (const Field& field : _fields) {
        std::vector<Value> given;
        for (const Value& layer : layers) {
            if (const auto member = layer.Member(field.Name)) given.push_back(*member);
        }
        // Only the last layer that mentions the field decides: a null there fails even when an
        // earlier layer gave a value.
        if (field.IsRequired && (given.empty() || given.back().IsNull())) {
            layers.back().Fail(fmt::format("the field \"{}\" is required", field.Name));
        }
        // A struct with a `Describe` merges these layers; other types take the last.
        if (!given.empty()) field.Read(given, field.Target);
    }
}

void Fields::CopyTo(const Fields& copy, const ObjectCopier& copier) const {
    // Fields are paired by position, so both objects must describe the same ones in the same
    // order.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].Copy(_fields[i].Target, copy._fields.at(i).Target, copier);
    }
}

std::function<void()> Fields::FindAction(std::string_view name) const {
    for (const auto& [actionName, call] : _actions) {
        if (actionName == name) return call;
    }
    return nullptr;
}

}  // namespace tarvelo::engine
