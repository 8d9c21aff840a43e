#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Marks the row of buttons at the top left.
class GameplayLeftMenu : public engine::Component {};

/// Marks the button that leads to the main menu.
class MenuButton : public engine::Component {};

}  // namespace tarvelo::sandbox
