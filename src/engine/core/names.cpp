/*
 * Turns the compiler's own spelling of types and enum values into the short names used elsewhere,
 * by demangling and cutting text.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace tarvelo::engine {
namespace {

std::string QualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`. It gives null on failure, and the
    // raw name then stands in.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = text ? text.get() : type.name();
    // Template arguments go first, because `LastName` would otherwise find a separator inside
    // them.
    return name.substr(0, name.find('<'));
}

std::string_view LastName(std::string_view qualified) { return qualified.substr(qualified.find_last_of(":) ") + 1); }

}  // namespace

std::string ClassName(const std::type_info& type) { return std::string(LastName(QualifiedName(type))); }

std::string NamespaceName(const std::type_info& type) {
    const std::string name = QualifiedName(type);
    const std::size_t end = name.rfind("::");
    return end == std::string::npos ? "" : std::string(LastName(std::string_view(name).substr(0, end)));
}

std::vector<EnumMember> detail::ParseSpelledValues(std::string_view signature) {
    // Skips the equals sign, the space and the opening brace; the closing brace and bracket go
    // next.
    std::string_view list = signature.substr(signature.rfind("= ") + 3);
    list.remove_suffix(2);

    std::vector<EnumMember> members;
    for (int value = 0; value < EnumValueCount; ++value) {
        const std::size_t comma = list.find(',');
        const std::string_view name = LastName(list.substr(0, comma));
        // A value without a member is spelled as a cast number, of which `LastName` leaves the
        // digits, and no identifier starts with a digit.
        if (std::isdigit(static_cast<unsigned char>(name.front())) == 0) members.push_back({name, value});
        // After the last entry `comma` is `npos`, so adding 1 wraps to 0 and nothing is removed.
        list.remove_prefix(comma + 1);
    }
    return members;
}

}  // namespace tarvelo::engine
