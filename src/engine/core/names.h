#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tarvelo::engine {

/// "Fuse" for `tarvelo::sandbox::Fuse`.
std::string ClassName(const std::type_info& type);

/// "sandbox" for `tarvelo::sandbox::Fuse`.
std::string NamespaceName(const std::type_info& type);

struct EnumMember {
    std::string_view Name;
    int Value;
};

namespace detail {

inline constexpr int EnumValueCount = 128;

// The compiler spells out the members among the template arguments, and writes the other values as numbers.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseSpelledValues(std::string_view signature);

}  // namespace detail

/// The members of an `enum class` whose values lie in 0..127, in the order of their values.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = []<int... Values>(std::integer_sequence<int, Values...>) {
        return detail::ParseSpelledValues(detail::SpellValues<static_cast<Enum>(Values)...>());
    }
    (std::make_integer_sequence<int, detail::EnumValueCount>());
    return members;
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.Value == static_cast<int>(value)) return member.Name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.Name == name) return static_cast<Enum>(member.Value);
    }
    return std::nullopt;
}

}  // namespace tarvelo::engine
