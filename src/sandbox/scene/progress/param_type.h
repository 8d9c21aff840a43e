#pragma once

namespace tarvelo::sandbox {

/// The player's numbers in the sandbox. The two values are currencies, apart from the wallet's coins.
enum class ParamType { None, Level, Experience, SoftValue, HardValue };

}  // namespace tarvelo::sandbox
