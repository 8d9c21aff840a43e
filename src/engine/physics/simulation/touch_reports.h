#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/simulation/collider_touch.h"

namespace tarvelo::engine {

class RigidBody;

/// Holds enters, stays and exits back until the simulation is in a state in which their handlers may do anything.
class TouchReports {
public:
    /// Reports whatever follows from the pair now touching, or not.
    void Update(ColliderTouch& touch, bool isTouching);

    /// What the handlers give rise to is delivered in its turn, so both sides hear of an enter before either hears of
    /// the exit. A collider that goes away must call this, as the reports point at it.
    void Deliver();
    bool IsDelivering() const { return _deliveries > 0; }

private:
    struct Side {
        engine::Collider* Collider;
        Ref<RigidBody> Body;
    };

    struct Report {
        Hook Kind;
        Side First;
        Side Second;
        ContactFacts Facts;
    };

    static void Tell(const Report& report, const Side& side, const Side& other, float direction);

    std::vector<Report> _reports;
    int _deliveries = 0;
};

}  // namespace tarvelo::engine
