#pragma once

#include <string>

namespace tarvelo::bench {

/// The number of carvable layers in the scene and a hash of their pixels as they are now, for the label of a
/// benchmark: a change that should not change what the player sees can be checked against the build before it.
std::string CarvedPixels();

}  // namespace tarvelo::bench
