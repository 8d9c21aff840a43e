#pragma once

#include <optional>
#include <vector>

#include "engine/physics/simulation/collider_touch.h"

namespace tarvelo::engine {

class TouchReports;

/// Finds what the triggers overlap, or have passed through since the last step. Box2D's sensors would miss other
/// sensors, sleeping and kinematic bodies, and anything fast.
class TriggerPass {
public:
    /// For a trigger and another collider whose loose bounds have come to overlap.
    void Watch(SimCollider& one, SimCollider& other) { _touches.FindOrAdd(one, other); }

    /// Exits and stays come first. Enters follow in the order they happened, so that a bullet meets the wall before
    /// what stands behind it.
    void Report(TouchReports& reports);

private:
    struct Arrival {
        float Time;
        std::size_t Place;
        ColliderTouch* Pair;
    };

    TouchList _touches;
    std::vector<Arrival> _arrivals;
};

}  // namespace tarvelo::engine
