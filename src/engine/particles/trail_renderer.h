#pragma once

#include <vector>

#include "engine/particles/ribbon.h"

namespace tarvelo::engine {

/// Draws a band from its object back along the way that this has lately come. Switching it off clears it.
class TrailRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

    void Clear();

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    void TrimTail();

    float _time = 0.2F;  // seconds of game time that it reaches back

    // From the newest.
    std::vector<Vec2> _points;
    std::vector<float> _ages;
};

}  // namespace tarvelo::engine
