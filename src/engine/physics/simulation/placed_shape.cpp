/*
 * Answers geometric questions about shapes placed in the world: bounds, point tests, overlap,
 * closest points, and the first hit of a ray or a moving shape. Each query goes through the convex
 * pieces of an outline and merges the answers. Sweeps and closest points rest on Box2D's distance
 * routine, while overlap takes cheaper tests chosen by the types of the two pieces and worked out
 * in the frame of one of them.
 */
#include "engine/physics/simulation/placed_shape.h"

#include <algorithm>

namespace tarvelo::engine {
namespace {

constexpr float TouchingGap = 0.001F;
constexpr int MaxAdvances = 20;

const b2Shape& Convex(const Shape::Piece& piece) {
    return std::visit([](const b2Shape& convex) -> const b2Shape& { return convex; }, piece);
}

b2DistanceOutput Gap(const b2Shape& a, const b2Transform& aAt, const b2Shape& b, const b2Transform& bAt) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = aAt;
    input.transformB = bAt;
    input.useRadii = true;

    // The count must be 0, since b2Distance would otherwise start from whatever simplex the cache
    // holds.
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &input);
    return gap;
}

// The gap between convex shapes shrinks ever more slowly, so closing it at its present rate never overshoots.
std::optional<Impact> Advance(const b2Shape& moving, const b2Transform& from, Vec2 travel, const b2Shape& target,
                              const b2Transform& targetAt) {
    // This normal, straight against the path, is what a pair that touches from the start reports,
    // with fraction 0.
    Impact impact{0, {}, -travel.Normalized()};
    for (int i = 0; i < MaxAdvances && impact.Fraction <= 1; ++i) {
        const b2DistanceOutput gap =
            Gap(moving, {from.p + ToBox2D(travel * impact.Fraction), from.q}, target, targetAt);
        impact.Point = FromBox2D(gap.pointB);
        if (gap.distance <= TouchingGap) return impact;

        impact.Normal = FromBox2D(gap.pointA - gap.pointB).Normalized();
        // The gap shrinks at this rate over the whole path. With a travel of (10, 0), a gap of 4
        // and the normal (-1, 0) it is 10, so the fraction grows by 3.9995 / 10. That leaves a gap
        // of 0.0005, within TouchingGap, and the next pass reports the hit.
        const float closing = -Dot(travel, impact.Normal);
        // Convex shapes that do not approach along the normal stay apart for the rest of the path.
        if (closing <= 0) break;
        impact.Fraction += (gap.distance - TouchingGap / 2) / closing;
    }
    return std::nullopt;
}

void Enclose(Rect& bounds, const b2CircleShape& circle, const b2Transform& at) {
    const Vec2 centre = FromBox2D(b2Mul(at, circle.m_p));
    const Vec2 reach{circle.m_radius, circle.m_radius};
    bounds = bounds.Including(centre - reach).Including(centre + reach);
}

void Enclose(Rect& bounds, const b2PolygonShape& polygon, const b2Transform& at) {
    for (int i = 0; i < polygon.m_count; ++i) bounds = bounds.Including(FromBox2D(b2Mul(at, polygon.m_vertices[i])));
}

// The trigger pass asks these of every pair in every step, and `Gap` would cost it several times as much.
// `secondAt` is in the frame of the first.

bool HasSeparatingEdge(const b2PolygonShape& first, const b2PolygonShape& second, const b2Transform& secondAt) {
    for (int edge = 0; edge < first.m_count; ++edge) {
        // Turning the normal into the second's frame once spares mapping each of its corners. The
        // line is the edge's offset as seen from the second's origin, and a gap of up to
        // TouchingGap still counts as overlap.
        const b2Vec2 normal = b2MulT(secondAt.q, first.m_normals[edge]);
        const float line = b2Dot(first.m_normals[edge], first.m_vertices[edge] - secondAt.p) + TouchingGap;
        float nearest = b2_maxFloat;
        for (int i = 0; i < second.m_count; ++i) nearest = std::min(nearest, b2Dot(normal, second.m_vertices[i]));
        if (nearest > line) return true;
    }
    return false;
}

bool Overlap(const b2PolygonShape& first, const b2PolygonShape& second, const b2Transform& secondAt) {
    // Convex polygons are apart exactly when an edge of either one separates them, so both take a
    // turn. The inverse of secondAt places the first in the frame of the second.
    return !HasSeparatingEdge(first, second, secondAt) && !HasSeparatingEdge(second, first, b2MulT(secondAt, NoMove));
}

bool Overlap(const b2PolygonShape& first, const b2CircleShape& second, const b2Transform& secondAt) {
    b2Manifold manifold;
    b2CollidePolygonAndCircle(&manifold, &first, NoMove, &second, secondAt);
    return manifold.pointCount > 0;
}

bool Overlap(const b2CircleShape& first, const b2PolygonShape& second, const b2Transform& secondAt) {
    return Overlap(second, first, b2MulT(secondAt, NoMove));
}

bool Overlap(const b2CircleShape& first, const b2CircleShape& second, const b2Transform& secondAt) {
    return b2Distance(first.m_p, b2Mul(secondAt, second.m_p)) <= first.m_radius + second.m_radius;
}

void KeepEarlier(std::optional<Impact>& first, const std::optional<Impact>& impact) {
    if (impact && (!first || impact->Fraction < first->Fraction)) first = impact;
}

}  // namespace

Rect PlacedShape::Bounds() const {
    // Starts inside out, so that the first piece sets all four sides.
    Rect bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    for (const Shape::Piece& piece : Outline.Pieces()) {
        std::visit([&](const auto& convex) { Enclose(bounds, convex, Placement); }, piece);
    }
    return bounds;
}

bool PlacedShape::Contains(Vec2 point) const {
    return std::ranges::any_of(Outline.Pieces(), [&](const Shape::Piece& piece) {
        return Convex(piece).TestPoint(Placement, ToBox2D(point));
    });
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    const b2Transform relative = b2MulT(Placement, other.Placement);
    const auto overlap = [&](const auto& own, const auto& theirs) { return Overlap(own, theirs, relative); };
    for (const Shape::Piece& own : Outline.Pieces()) {
        for (const Shape::Piece& theirs : other.Outline.Pieces()) {
            if (std::visit(overlap, own, theirs)) return true;
        }
    }
    return false;
}

Vec2 PlacedShape::ClosestPoint(Vec2 point) const {
    if (Contains(point)) return point;

    // A new circle has radius 0 and lies at its origin, so it stands for the point itself.
    const b2CircleShape dot;
    b2DistanceOutput nearest{.pointA = ToBox2D(point), .distance = b2_maxFloat};
    for (const Shape::Piece& piece : Outline.Pieces()) {
        const b2DistanceOutput gap = Gap(Convex(piece), Placement, dot, PlacementAt(point));
        if (gap.distance < nearest.distance) nearest = gap;
    }
    return FromBox2D(nearest.pointA);
}

std::optional<Impact> PlacedShape::HitByRay(Vec2 from, Vec2 to) const {
    std::optional<Impact> first;
    for (const Shape::Piece& piece : Outline.Pieces()) {
        b2RayCastOutput hit;
        if (!Convex(piece).RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, Placement, 0)) continue;
        KeepEarlier(first, Impact{hit.fraction, LerpUnclamped(from, to, hit.fraction), FromBox2D(hit.normal)});
    }
    return first;
}

std::optional<Impact> PlacedShape::HitBy(const PlacedShape& moving, Vec2 travel) const {
    std::optional<Impact> first;
    for (const Shape::Piece& own : Outline.Pieces()) {
        for (const Shape::Piece& theirs : moving.Outline.Pieces()) {
            // The moving piece goes in first, which makes the normal point away from this shape.
            KeepEarlier(first, Advance(Convex(theirs), moving.Placement, travel, Convex(own), Placement));
        }
    }
    return first;
}

}  // namespace tarvelo::engine
