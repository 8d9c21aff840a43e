#pragma once

#include <vector>

#include "engine/particles/ribbon.h"

namespace tarvelo::engine {

/// Draws a band through its points, which are in the world unless `local` is set.
class LineRenderer : public Ribbon {
public:
    /// For code to edit freely.
    std::vector<Vec2> Points;

    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

private:
    bool _isLocal = false;
};

}  // namespace tarvelo::engine
