/*
 * Builds an outline out of circles and polygons that Box2D can take, and sums their area moments
 * for the mass. Begin sets the pose through which later additions are mapped into the body's
 * frame, so it has to come before them. Whatever is too small or too far out is left out without
 * an error, which may leave the shape empty.
 */
#include "engine/physics/simulation/shape.h"

#include <array>
#include <utility>

#include "engine/physics/simulation/safe_numbers.h"

namespace tarvelo::engine {
namespace {

constexpr float MinEdge = b2_linearSlop / 2;
constexpr float MinBulge = b2_linearSlop / 10;

// The solver keeps a skin around polygons. Set back by a little more, a capsule's middle lets it rest on its ends.
constexpr float CapsuleWaist = 1.25F * b2_polygonRadius;

bool IsWithinReach(Vec2 point) { return std::abs(point.X) <= MaxCoordinate && std::abs(point.Y) <= MaxCoordinate; }

/// Takes out the corners that nearly coincide with a neighbour or lie nearly in line with both.
void DropFlatCorners(b2PolygonShape& polygon) {
    b2Vec2* corners = polygon.m_vertices;
    int& count = polygon.m_count;
    for (int i = 0; i < count && count >= 3;) {
        const b2Vec2 arriving = corners[i] - corners[(i + count - 1) % count];
        const b2Vec2 leaving = corners[(i + 1) % count] - corners[i];
        // The cross product over the length of the sum is how far the corner stands out from the
        // line between its neighbours: arriving (1, -0.1) and leaving (1, 0.1) give 0.2 / 2 = 0.1.
        // A corner that bends inwards gives a negative number and goes too.
        if (leaving.Length() >= MinEdge && b2Cross(arriving, leaving) > MinBulge * (arriving + leaving).Length()) {
            ++i;
        } else {
            std::copy(corners + i + 1, corners + count, corners + i);
            --count;
            // A removal gives the corners beside it new neighbours, so all are tested again.
            i = 0;
        }
    }
}

void AddMoments(const b2CircleShape& circle, AreaMoments& moments) {
    const double radius = circle.m_radius;
    const double x = circle.m_p.x;
    const double y = circle.m_p.y;
    const double area = Pi * radius * radius;
    moments.Area += area;
    moments.X += area * x;
    moments.Y += area * y;
    moments.Polar += area * (radius * radius / 2 + x * x + y * y);
}

void AddMoments(const b2PolygonShape& polygon, AreaMoments& moments) {
    for (int i = 0; i < polygon.m_count; ++i) {
        const double ax = polygon.m_vertices[i].x;
        const double ay = polygon.m_vertices[i].y;
        const double bx = polygon.m_vertices[(i + 1) % polygon.m_count].x;
        const double by = polygon.m_vertices[(i + 1) % polygon.m_count].y;
        // Signed triangles from the origin to each edge; what they cover outside the polygon
        // cancels out, wherever the origin lies. For the edge from (3, 0) to (0, 3) the area is
        // 4.5.
        const double area = (ax * by - ay * bx) / 2;
        moments.Area += area;
        moments.X += area * (ax + bx) / 3;
        moments.Y += area * (ay + by) / 3;
        moments.Polar += area * (ax * ax + ax * bx + bx * bx + ay * ay + ay * by + by * by) / 6;
    }
}

}  // namespace

void Shape::Begin(const Pose& pose) {
    _pieces.clear();
    _pose = pose;
}

void Shape::AddCircle(float radius) {
    // A circle stays one under uneven scale and takes the larger: radius 1 at scale (2, -3)
    // becomes 3.
    AddDisc(_pose.Position, radius * std::max(std::abs(_pose.Scale.X), std::abs(_pose.Scale.Y)));
}

void Shape::AddBox(Vec2 size) {
    const Vec2 half = Abs(size) / 2;
    AddPolygon(std::array<Vec2, 4>{-half, {half.X, -half.Y}, half, {-half.X, half.Y}});
}

void Shape::AddCapsule(Vec2 size) {
    const Vec2 half = Abs(size * _pose.Scale) / 2;
    const float radius = std::min(half.X, half.Y);
    if (!(radius >= MinEdge)) return;

    const Vec2 along = half.X > half.Y ? _pose.Axis : _pose.Axis.Perpendicular();
    const Vec2 reach = along * (std::max(half.X, half.Y) - radius);
    AddDisc(_pose.Position + reach, radius);
    if (reach.Length() < MinEdge) return;
    AddDisc(_pose.Position - reach, radius);

    const Vec2 side = along.Perpendicular() * std::max(radius - CapsuleWaist, radius / 2);
    // The corners below already carry the scale and the turn, so only the position may still be
    // applied to them.
    const Pose outer = std::exchange(_pose, Pose{_pose.Position});
    AddPolygon(std::array{-reach - side, reach - side, reach + side, side - reach});
    _pose = outer;
}

void Shape::AddDisc(Vec2 centre, float radius) {
    if (!(radius >= MinEdge && radius <= MaxExtent && IsWithinReach(centre))) return;
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    _pieces.emplace_back(circle);
}

// Filled in by hand, because `b2PolygonShape::Set` aborts on what it dislikes.
void Shape::AddPolygon(std::span<const Vec2> corners) {
    b2PolygonShape polygon;
    for (const Vec2 corner : corners) {
        const Vec2 mapped = _pose.Point(corner);
        if (!IsWithinReach(mapped)) return;
        polygon.m_vertices[polygon.m_count++] = ToBox2D(mapped);
    }
    // Mirroring turns the winding round, and DropFlatCorners would drop the corners of a clockwise
    // outline.
    if (_pose.IsMirrored()) std::reverse(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
    DropFlatCorners(polygon);
    if (polygon.m_count < 3) return;

    for (int i = 0; i < polygon.m_count; ++i) {
        // Outward for a counter-clockwise outline: the edge (1, 0) gives (0, -1).
        polygon.m_normals[i] = b2Cross(polygon.m_vertices[(i + 1) % polygon.m_count] - polygon.m_vertices[i], 1.0F);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += 1.0F / static_cast<float>(polygon.m_count) * polygon.m_vertices[i];
    }
    polygon.m_radius = 0;
    _pieces.emplace_back(polygon);
}

void Shape::AddMomentsTo(AreaMoments& moments) const {
    for (const Piece& piece : _pieces) std::visit([&](const auto& convex) { AddMoments(convex, moments); }, piece);
}

}  // namespace tarvelo::engine
