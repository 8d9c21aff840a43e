#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/pose.h"
#include "engine/physics/simulation/box2d.h"

namespace tarvelo::engine {

/// Sums for the mass of an even plate, about the origin of its frame.
struct AreaMoments {
    double Area = 0;
    double X = 0;
    double Y = 0;
    double Polar = 0;
};

/// An outline as convex pieces that Box2D accepts, in the frame of a body. What has no area is left out.
class Shape {
public:
    using Piece = std::variant<b2CircleShape, b2PolygonShape>;

    /// Empties the shape. What is added from here on is mapped by `pose`.
    void Begin(const Pose& pose = {});
    void AddCircle(float radius);
    void AddBox(Vec2 size);
    void AddCapsule(Vec2 size);

    /// Convex and counter-clockwise, with at most `MaxCorners` corners.
    void AddPolygon(std::span<const Vec2> corners);
    static constexpr std::size_t MaxCorners = b2_maxPolygonVertices;

    bool IsEmpty() const { return _pieces.empty(); }

    /// The polygons are without the skin that the solver needs.
    const std::vector<Piece>& Pieces() const { return _pieces; }

    void AddMomentsTo(AreaMoments& moments) const;

private:
    void AddDisc(Vec2 centre, float radius);

    std::vector<Piece> _pieces;
    Pose _pose;
};

}  // namespace tarvelo::engine
