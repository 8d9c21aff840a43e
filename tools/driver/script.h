#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace tarvelo::driver {

/// Plays a command a line, stopping at the first that fails, and quits the game.
/// True if none failed and no error was logged.
bool PlayScript(Driver& player, std::istream& script, std::ostream& output, std::ostream& problems);

}  // namespace tarvelo::driver
