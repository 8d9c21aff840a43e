#pragma once

namespace tarvelo::engine {
class Value;
}

namespace tarvelo::sandbox {

/// The way something faces; its value is the sign of that direction along x.
enum class LookSide { Right = 1, Left = -1 };

void ReadValue(const engine::Value& value, LookSide& result);

}  // namespace tarvelo::sandbox
