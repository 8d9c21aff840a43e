#pragma once

#include "engine/carving/stamp_mark.h"
#include "engine/render/pixmap.h"

namespace tarvelo::engine {

/// How much of a texel lies under a mark's shape, and under that shape grown by a rim. Both in 0..1.
struct StampCover {
    float Shape;
    float Rim;
};

/// What a mark makes of one texel. `original` is that texel in the untouched picture.
Rgba Painted(Rgba texel, Rgba original, const StampMark& mark, StampCover cover);

/// The colour laid over a texel, which keeps its alpha.
Rgba Coated(Rgba texel, Color color);

}  // namespace tarvelo::engine
