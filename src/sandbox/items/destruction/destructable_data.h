#pragma once

#include "engine/carving/stamp_mark.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::sandbox {

/// The mark that a source of damage leaves, or the way a surface takes marks.
struct DestructableData {
    bool IsDestructable = true;
    engine::Color DestructColor;
    engine::LayerMask Mask = engine::LayerMask::All();
    engine::StampPaint StampPaint = engine::StampPaint::Cut;
    /// Between a source and a surface, the higher one provides the mark.
    int Priority = 0;
    engine::Vec2 StampSize{1, 1};
    bool StampRandomDirection = true;
    engine::Sprite StampShape;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::sandbox
