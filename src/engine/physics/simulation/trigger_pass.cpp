/*
 * Decides for each watched pair whether the two met during the step, and when. Pairs already
 * reported are updated during the walk, while new meetings are gathered and sorted by time before
 * their enters are queued.
 */
#include "engine/physics/simulation/trigger_pass.h"

#include <algorithm>

#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/touch_reports.h"

namespace tarvelo::engine {
namespace {

// Over a shorter way nothing can be passed through unseen.
constexpr float MinSweep = 0.02F;

bool MayTrigger(const SimCollider& first, const SimCollider& second) {
    // Two colliders without a body compare equal here too, so they never trigger each other.
    if (first.Body() == second.Body() || (first.IsStatic() && second.IsStatic())) return false;
    return first.MayTouch(second);
}

/// How far into the step the two met, if they did. A pair that had met before only has to overlap still.
std::optional<float> MeetingTime(const ColliderTouch& touch) {
    const SimCollider& first = *touch.First;
    const SimCollider& second = *touch.Second;
    if (!first.SweptBounds().Overlaps(second.SweptBounds()) || !MayTrigger(first, second)) return std::nullopt;

    const Vec2 travel = first.Sweep() - second.Sweep();
    if (touch.IsReported || travel.SquaredLength() < MinSweep * MinSweep) {
        return first.Placed().Overlaps(second.Placed()) ? std::optional(1.0F) : std::nullopt;
    }
    PlacedShape start = first.Placed();
    // Holds the second still at its final place and gives the first all of the relative motion. If
    // the first moved 3 and the second 1 the same way, the shape starts 2 back and travels 2.
    start.Placement.p -= ToBox2D(travel);
    const std::optional<Impact> impact = second.Placed().HitBy(start, travel);
    return impact ? std::optional(impact->Fraction) : std::nullopt;
}

}  // namespace

void TriggerPass::Report(TouchReports& reports) {
    _arrivals.clear();
    _touches.ForEach([&](ColliderTouch& touch) {
        const std::optional<float> time = MeetingTime(touch);
        if (time && !touch.IsReported) return _arrivals.push_back({*time, _arrivals.size(), &touch});

        reports.Update(touch, time.has_value());
        // A pair that has parted is kept while the loose bounds still overlap, ready to meet
        // again.
        if (!time && !touch.First->LooseBounds().Overlaps(touch.Second->LooseBounds())) touch.End();
    });

    // The sort is not stable, so Place settles equal times by the order of finding.
    std::ranges::sort(_arrivals, {}, [](const Arrival& arrival) { return std::pair(arrival.Time, arrival.Place); });
    for (const Arrival& arrival : _arrivals) reports.Update(*arrival.Pair, true);
}

}  // namespace tarvelo::engine
