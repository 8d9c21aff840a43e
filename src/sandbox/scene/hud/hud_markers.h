#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Marks the row of buttons at the top left.
class GameplayLeftMenu : public engine::Component {};

}  // namespace tarvelo::sandbox
