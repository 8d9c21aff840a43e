#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace tarvelo::engine {

class Atlas;

/// Draws with OpenGL ES 2, in the context that is current. What it makes there goes with that context.
class GraphicsDevice {
public:
    /// Throws when the shaders cannot be built.
    GraphicsDevice();

    /// First brings the textures up to date with the atlas.
    void Draw(const DrawList& list, Atlas& atlas);

    /// What was last drawn.
    Pixmap ReadPixels() const;

private:
    void BindPage(int page);
    void Upload(Atlas& atlas);

    unsigned _program = 0;
    std::vector<unsigned> _pages;
    int _mipLevels = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace tarvelo::engine
