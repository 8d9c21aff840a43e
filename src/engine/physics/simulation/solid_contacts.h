#pragma once

#include "engine/physics/simulation/box2d.h"
#include "engine/physics/simulation/collider_touch.h"

namespace tarvelo::engine {

class TouchReports;

/// Decides which fixtures may collide, and gathers their contacts during a step into pairs of colliders.
/// A pair outlives its fixtures, so a collider that is rebuilt between two steps keeps its contacts.
class SolidContacts : public b2ContactFilter, public b2ContactListener {
public:
    void Report(TouchReports& reports);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    TouchList _touches;
};

}  // namespace tarvelo::engine
