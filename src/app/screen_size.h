#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace tarvelo::app {

/// Reads "1280x720". Throws for anything else, or a size that no window can have.
inline engine::Vec2 ParseScreenSize(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;

    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < Smallest ||
        std::max(width, height) > Largest) {
        throw std::invalid_argument("\"" + text + "\" is not a size such as 1280x720");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace tarvelo::app
