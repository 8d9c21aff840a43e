/*
 * Reads a facing from its name in content. The numbers in the table must match those of
 * `LookSide`, because the result is cast straight to it.
 */
#include "sandbox/characters/look_side.h"

#include <array>

#include "engine/content/value.h"
#include "engine/core/names.h"

namespace tarvelo::sandbox {

using namespace engine;

void ReadValue(const Value& value, LookSide& result) {
    static constexpr std::array<EnumMember, 2> Sides{{{"Right", 1}, {"Left", -1}}};
    result = static_cast<LookSide>(value.FindEnumMember(value.Text(), Sides));
}

}  // namespace tarvelo::sandbox
