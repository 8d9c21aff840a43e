#pragma once

namespace tarvelo::sandbox {

/// What a prop is made of, which decides how it breaks.
enum class MaterialType { None, Metal, Wood, Paper };

}  // namespace tarvelo::sandbox
