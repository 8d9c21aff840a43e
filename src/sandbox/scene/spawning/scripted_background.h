#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Marks the trigger behind everything else, on which a tap spawns what is in the hand. A location has one.
class ScriptedBackground : public engine::Component {};

}  // namespace tarvelo::sandbox
