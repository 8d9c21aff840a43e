#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::engine {

/// A smooth curve through its points, which are relative to its object, walked by distance along it: equal steps of
/// distance are equal steps along the curve. Fields: `points`, `samplesPerSegment`.
class SplinePath : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    /// Along the whole curve.
    float Length() const;

    /// In the world, `distance` along the curve. Past either end it wraps round, or stops at that end.
    Vec2 PointAtDistance(float distance, bool wrap = false) const;

    /// The same, relative to the path's object.
    Vec2 LocalPointAtDistance(float distance, bool wrap = false) const;

private:
    void Sample() const;

    std::vector<Vec2> _points;
    int _samplesPerSegment = 24;

    mutable std::vector<Vec2> _samples;
    mutable std::vector<float> _lengths;  // from the start to each sample
    mutable bool _isSampled = false;
};

}  // namespace tarvelo::engine
