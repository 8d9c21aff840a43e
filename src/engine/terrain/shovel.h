#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {

/// A regular polygon about its object, which digs it out of every digable terrain that it overlaps. Its pose and
/// scale apply. Fields: `radius`; `segments`, even and at least 4.
class Shovel : public Component {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    int Segments() const { return _segments; }

    /// True when it took any ground away.
    bool Dig() { return DigArea() > 0; }
    /// The area that it took away, in the terrains' own units.
    float DigArea();

private:
    float _radius = 1;
    int _segments = 4;
    std::vector<Vec2> _polygon;
};

}  // namespace tarvelo::engine
