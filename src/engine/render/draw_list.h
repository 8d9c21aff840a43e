#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/pixmap.h"

namespace tarvelo::engine {

/// How a batch uses the stencil.
enum class Masking { None, WriteMask, EraseMask, InsideMask, OutsideMask };

/// One frame as triangles in screen pixels, ready for the graphics card.
struct DrawList {
    struct Vertex {
        Vec2 Position;
        Vec2 TextureCoordinate;
        Rgba Color;
        Rgba DarkPoint;  // with an alpha of 0 the vertex adds its light, and covers nothing
    };

    /// One draw call.
    struct Batch {
        int Page;
        Rect Clip;
        engine::Masking Masking;
        int FirstVertex;
        int VertexCount;
    };

    Vec2 ScreenSize;
    Color Background;
    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
};

}  // namespace tarvelo::engine
