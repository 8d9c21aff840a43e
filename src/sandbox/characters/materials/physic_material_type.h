#pragma once

namespace tarvelo::sandbox {

enum class PhysicMaterialType { None, Cold, Water, Fire, Lava, Chemical };

/// What the last material did to a body.
enum class PhysStateType { None, Freeze, Normal, Burning, Chemical };

}  // namespace tarvelo::sandbox
