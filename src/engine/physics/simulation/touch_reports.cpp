/*
 * Turns changes in whether a pair touches into enter, stay and exit calls on components. Update
 * compares the new state with the last one reported and queues a report if either side listens for
 * it. Deliver later walks the queue and tells both sides, each from its own point of view.
 */
#include "engine/physics/simulation/touch_reports.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/simulation/sim_collider.h"

namespace tarvelo::engine {
namespace {

Hook KindOfReport(bool isTrigger, bool wasTouching, bool isTouching) {
    if (!isTouching) return isTrigger ? Hook::TriggerExit : Hook::CollisionExit;
    if (wasTouching) return isTrigger ? Hook::TriggerStay : Hook::CollisionStay;
    return isTrigger ? Hook::TriggerEnter : Hook::CollisionEnter;
}

void Call(Component& listener, Hook kind, const Collision& collision) {
    switch (kind) {
        case Hook::CollisionEnter:
            return listener.OnCollisionEnter(collision);
        case Hook::CollisionStay:
            return listener.OnCollisionStay(collision);
        case Hook::CollisionExit:
            return listener.OnCollisionExit(collision);
        case Hook::TriggerEnter:
            return listener.OnTriggerEnter(collision.Other);
        case Hook::TriggerStay:
            return listener.OnTriggerStay(collision.Other);
        default:
            return listener.OnTriggerExit(collision.Other);
    }
}

}  // namespace

void TouchReports::Update(ColliderTouch& touch, bool isTouching) {
    // The state is recorded even if nobody listens, so a listener that turns up during a touch
    // gets stays and no late enter.
    const bool wasTouching = std::exchange(touch.IsReported, isTouching);
    if (!wasTouching && !isTouching) return;

    const SimCollider& first = *touch.First;
    const SimCollider& second = *touch.Second;
    const Hook kind = KindOfReport(first.IsTrigger() || second.IsTrigger(), wasTouching, isTouching);
    if (!first.IsListeningFor(kind) && !second.IsListeningFor(kind)) return;
    // The facts are copied, as the pair may change or end before delivery.
    _reports.push_back({kind, {&first.Source(), first.Owner()}, {&second.Source(), second.Owner()}, touch.Facts});
}

void TouchReports::Deliver() {
    // A call from within a handler returns at once; the loop already running reaches whatever was
    // added.
    if (IsDelivering()) return;
    const ScopedCount delivering(_deliveries);

    // The list grows while it is walked.
    for (std::size_t i = 0; i < _reports.size(); ++i) {
        // A copy, because a handler may add reports and so move the vector's contents.
        const Report report = _reports[i];
        Tell(report, report.First, report.Second, 1);
        Tell(report, report.Second, report.First, -1);
    }
    _reports.clear();
}

// The facts are stored as the first side sees them. With a direction of -1, a normal of (0, 1)
// reaches the second side as (0, -1).
void TouchReports::Tell(const Report& report, const Side& side, const Side& other, float direction) {
    const ContactFacts& facts = report.Facts;
    const Collision collision{*side.Collider,
                              *other.Collider,
                              other.Collider->Object(),
                              other.Body,
                              {facts.Points.data(), facts.PointCount},
                              facts.Normal * direction,
                              facts.RelativeVelocity * direction};
    const auto call = [&](Component& listener) { Call(listener, report.Kind, collision); };

    GameObject& object = side.Collider->Object();
    object.Notify(report.Kind, call);
    // A collider on a child object also reports to its body's object, but not twice when they are
    // the same. The body is tested only now, as the calls above may have destroyed it.
    if (side.Body && &side.Body->Object() != &object) side.Body->Object().Notify(report.Kind, call);
}

}  // namespace tarvelo::engine
