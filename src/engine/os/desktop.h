#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/os/window.h"

namespace tarvelo::engine {

/// Runs the game in a window, from its first scene until the player closes it.
/// `icon` is the path of a picture. Throws, with a message for the player, when the game cannot start.
void RunOnDesktop(EngineOptions options, const WindowOptions& windowOptions, const std::string& icon);

}  // namespace tarvelo::engine
