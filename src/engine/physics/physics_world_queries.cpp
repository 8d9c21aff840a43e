/*
 * Answers rays, box casts and overlaps from the collider trees of the simulation. A public query
 * first checks and bounds its input, then `ForEachCandidate` brings the trees up to date and hands
 * over colliders from a coarse search, and an exact test on the placed shape decides. Hits reach
 * the caller through a `take` callback, so one cast serves the variants that return the nearest,
 * all, or as many as fit.
 */
#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {
namespace {

// A box or a circle without a size still asks about the place where it is.
constexpr float MinProbeSize = 0.01F;

// `Finite` refuses what is not a number or infinite; `Bounded` then pulls distant points in to the
// largest coordinate.
Vec2 CheckedPoint(Vec2 point) { return Bounded(Finite(point), MaxCoordinate); }

// Turns a direction of any length and a distance into one vector: (3, 4) and 10 give (6, 8). A
// negative distance becomes 0.
Vec2 CheckedTravel(Vec2 direction, float distance) {
    // The minimum comes first so that `Unlimited`, which is infinite, becomes `MaxExtent` and is
    // not refused. With `distance` as the first argument, `std::min` returns a NaN unchanged, and
    // `Finite` still catches it.
    const float length = std::clamp(Finite(std::min(distance, MaxExtent)), 0.0F, MaxExtent);
    return Bounded(Finite(direction)).Normalized() * length;
}

Shape BoxOf(Vec2 size) {
    Shape box;
    // A negative side counts by its length and a thin one is widened: (-2, 0) becomes 2 by 0.01.
    box.AddBox(Max(Bounded(Abs(Finite(size)), MaxExtent), {MinProbeSize, MinProbeSize}));
    return box;
}

/// `search` is given each tree that the filter allows, and a visitor for what it finds there.
/// Colliders are looked for only under the filter's layers.
template <class Search, class Visit>
void ForEachCandidate(Simulation& simulation, QueryFilter filter, Search search, Visit visit) {
    // Has to come before the search, or the trees would answer for where colliders were before the
    // latest changes.
    simulation.Sync();
    const auto visitIfOnLayer = [&](SimCollider& collider) {
        // The trees are given the layers too, but the layer that the object has now is what
        // decides.
        if (filter.Layers.Contains(collider.Source().Object().Layer())) visit(collider);
    };
    search(simulation.Solids, filter.Layers, visitIfOnLayer);
    // Triggers have trees of their own, so skipping them costs no test per collider.
    if (filter.Triggers == Triggers::Include) search(simulation.Triggers, filter.Layers, visitIfOnLayer);
}

auto Within(const Rect& area) {
    // `area` is captured by value, since the lambda outlives this call.
    return [area](const LayeredColliderTree& trees, LayerMask layers, auto visit) {
        trees.ForEachIn(area, layers, visit);
    };
}

// Walks the trees along the segment and tests each candidate exactly. Hits come in the order of
// the trees, not by distance, so the caller has to sort or compare.
template <class Take>
void CastRay(Simulation& simulation, Vec2 from, Vec2 travel, QueryFilter filter, bool reportsStart, Take take) {
    const Vec2 to = from + travel;
    // Tests the difference after rounding, not `travel` itself. Near 100000 floats lie 1/128
    // apart, so a travel of 0.001 gives a `to` equal to `from`.
    if ((to - from).Normalized() == Vec2{}) return;

    const auto along = [&](const LayeredColliderTree& trees, LayerMask layers, auto visit) {
        trees.ForEachAlong(from, to, layers, visit);
    };
    ForEachCandidate(simulation, filter, along, [&](SimCollider& collider) {
        const PlacedShape shape = collider.Placed();
        // A start inside is handled apart from the ray test. When such hits are switched off the
        // collider is left out entirely, so the ray doesn't report its far side on the way out.
        if (shape.Contains(from)) {
            if (reportsStart) take({collider.Source(), from, -travel.Normalized(), 0});
        } else if (const std::optional<Impact> impact = shape.HitByRay(from, to)) {
            // The fraction is of the whole travel: 0.25 of a travel of 20 is a distance of 5.
            take({collider.Source(), impact->Point, impact->Normal, impact->Fraction * travel.Length()});
        }
    });
}

std::vector<RayHit> NearestFirst(std::vector<RayHit> hits) {
    // Stable, so hits at equal distance keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

/// Keeps the first `count` of `hits` nearest first as a hit comes in; one that ties an earlier hit goes after it.
void KeepNearest(std::span<RayHit> hits, int& count, const RayHit& hit) {
    // Callers start `count` at 0 and pass the same one for each hit; the first `count` entries are
    // always sorted. With room for two and 3 and 7 held, a hit at 5 gets `at` 1 and replaces the
    // 7.
    const int size = static_cast<int>(hits.size());
    int at = count;
    while (at > 0 && hits[at - 1].Distance > hit.Distance) --at;
    // Farther than all that are held, or level with the last, and no room left. An empty span ends
    // here as well.
    if (at >= size) return;
    // Moves entries back from the end, so that none is overwritten before it is copied. When the
    // span is full, this starts at the last slot and the farthest hit drops out.
    for (int i = std::min(count, size - 1); i > at; --i) hits[i] = hits[i - 1];
    hits[at] = hit;
    count = std::min(count + 1, size);
}

// Borrows `RayHit` to pair each collider with its distance from the probe's centre, so that
// `NearestFirst` can sort them; point and normal stay unset.
std::vector<Ref<Collider>> Overlap(Simulation& simulation, const PlacedShape& probe, QueryFilter filter) {
    const Vec2 centre = FromBox2D(probe.Placement.p);
    std::vector<RayHit> hits;
    ForEachCandidate(simulation, filter, Within(probe.Bounds()), [&](SimCollider& collider) {
        // The tree search only compares bounds, and a round or turned shape doesn't fill its own.
        if (!collider.Placed().Overlaps(probe)) return;
        hits.push_back(
            {.Collider = collider.Source(), .Distance = (collider.Placed().ClosestPoint(centre) - centre).Length()});
    });

    std::vector<Ref<Collider>> colliders;
    for (const RayHit& hit : NearestFirst(std::move(hits))) colliders.push_back(hit.Collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    CastRay(*_simulation, CheckedPoint(origin), CheckedTravel(direction, distance), filter, _queriesStartInColliders,
            [&](const RayHit& hit) {
                // Strictly nearer, so the first found wins a tie, just as it comes first in
                // `RaycastAll`.
                if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
            });
    return nearest;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<RayHit> hits;
    CastRay(*_simulation, CheckedPoint(origin), CheckedTravel(direction, distance), filter, _queriesStartInColliders,
            [&](const RayHit& hit) { hits.push_back(hit); });
    return NearestFirst(std::move(hits));
}

int PhysicsWorld::RaycastInto(Vec2 origin, Vec2 direction, std::span<RayHit> hits, float distance, QueryFilter filter) {
    int count = 0;
    CastRay(*_simulation, CheckedPoint(origin), CheckedTravel(direction, distance), filter, _queriesStartInColliders,
            [&](const RayHit& hit) { KeepNearest(hits, count, hit); });
    return count;
}

// Defined here and not in the header, which works as long as its callers are in the same file.
template <class Take>
void PhysicsWorld::CastBox(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance, QueryFilter filter,
                           Take take) {
    const Shape box = BoxOf(size);
    const PlacedShape start{box, PlacementAt(CheckedPoint(centre), Finite(angle))};
    const Vec2 travel = CheckedTravel(direction, distance);
    const Rect bounds = start.Bounds();
    // Covers the box at the start, at the end and all between. Bounds from (0, 0) to (1, 1) with a
    // travel of (5, -2) give (0, -2) to (6, 1). Without travel this is just the starting bounds,
    // so unlike a ray, such a cast still searches.
    const Rect way = bounds.Including(bounds.Min + travel).Including(bounds.Max + travel);

    ForEachCandidate(*_simulation, filter, Within(way), [&](SimCollider& collider) {
        const std::optional<Impact> impact = collider.Placed().HitBy(start, travel);
        // A hit at fraction 0 counts as one that the cast started in.
        if (!impact || (impact->Fraction == 0 && !_queriesStartInColliders)) return;
        take({collider.Source(), impact->Point, impact->Normal, impact->Fraction * travel.Length()});
    });
}

std::vector<RayHit> PhysicsWorld::BoxCastAll(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance,
                                             QueryFilter filter) {
    std::vector<RayHit> hits;
    CastBox(centre, size, angle, direction, distance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    return NearestFirst(std::move(hits));
}

int PhysicsWorld::BoxCastInto(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance,
                              std::span<RayHit> hits, QueryFilter filter) {
    int count = 0;
    CastBox(centre, size, angle, direction, distance, filter,
            [&](const RayHit& hit) { KeepNearest(hits, count, hit); });
    return count;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, QueryFilter filter) {
    Shape circle;
    // The smallest size is a width, so the radius goes down to half of it, 0.005. A negative
    // radius ends there too.
    circle.AddCircle(std::clamp(Finite(radius), MinProbeSize / 2, MaxExtent));
    return Overlap(*_simulation, {circle, PlacementAt(CheckedPoint(centre))}, filter);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angle, QueryFilter filter) {
    const Shape box = BoxOf(size);
    return Overlap(*_simulation, {box, PlacementAt(CheckedPoint(centre), Finite(angle))}, filter);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    // An area without size is enough to find the candidates, as `Contains` then tests the point
    // itself.
    ForEachCandidate(*_simulation, filter, Within(Rect::Around(Finite(point), {})), [&](SimCollider& collider) {
        if (collider.Placed().Contains(point)) found.emplace_back(collider.Source());
    });
    std::ranges::stable_sort(found, [](const Ref<Collider>& a, const Ref<Collider>& b) {
        // The ids are swapped between the pairs, so z sorts upwards and ids downwards: at equal z,
        // object 9 comes before object 4. Colliders of one object tie and keep the order in which
        // they were found.
        return std::pair(a->Object().Z(), b->Object().Id()) < std::pair(b->Object().Z(), a->Object().Id());
    });
    return found;
}

}  // namespace tarvelo::engine
