#include "engine/physics/simulation/solid_contacts.h"

#include "engine/physics/simulation/runaway.h"
#include "engine/physics/simulation/sim_body.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/touch_reports.h"

namespace tarvelo::engine {
namespace {

SimCollider& FirstOf(b2Contact& contact) { return SimCollider::Of(*contact.GetFixtureA()); }
SimCollider& SecondOf(b2Contact& contact) { return SimCollider::Of(*contact.GetFixtureB()); }

/// A turn to a target angle is no blow: its speed depends on the length of the step, and joints undo most of it.
Vec2 ApproachVelocity(b2Fixture& fixture, b2Vec2 point) {
    const SimBody* sim = SimCollider::Of(fixture).Body();
    const b2Body& body = *fixture.GetBody();
    const bool isBeingTurned = sim != nullptr && sim->IsBeingTurned();
    return FromBox2D(isBeingTurned ? body.GetLinearVelocity() : body.GetLinearVelocityFromWorldPoint(point));
}

/// Box2D calls before it solves the contact, so the velocities are still those of the approach.
void TakeFacts(b2Contact& contact, ColliderTouch& touch) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);

    ContactFacts& facts = touch.Facts;
    if (!std::exchange(touch.HasFreshFacts, true)) {
        const auto velocityOf = [&](b2Fixture* fixture) { return ApproachVelocity(*fixture, manifold.points[0]); };
        const float direction = &FirstOf(contact) == touch.First ? 1 : -1;
        facts.PointCount = 0;
        facts.Normal = FromBox2D(manifold.normal) * -direction;
        facts.RelativeVelocity = (velocityOf(contact.GetFixtureB()) - velocityOf(contact.GetFixtureA())) * direction;
    }
    for (int i = 0; i < contact.GetManifold()->pointCount && facts.PointCount < facts.Points.size(); ++i) {
        facts.Points[facts.PointCount++] = FromBox2D(manifold.points[i]);
    }
}

}  // namespace

void SolidContacts::Report(TouchReports& reports) {
    _touches.ForEach([&](ColliderTouch& touch) {
        // A contact that came and went within the step still counts.
        const bool isTouching = std::exchange(touch.HasFreshFacts, false) || touch.TouchingFixtures > 0;
        reports.Update(touch, isTouching);
        if (!isTouching) touch.End();
    });
}

bool SolidContacts::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    // A runaway's bounds sweep over everything, so it shows up here before the continuous pass, which it could abort.
    if (HasRunAway(*first->GetBody()) || HasRunAway(*second->GetBody())) {
        first->GetBody()->GetWorld()->SetContinuousPhysics(false);
        return false;
    }
    return SimCollider::Of(*first).MayTouch(SimCollider::Of(*second));
}

void SolidContacts::BeginContact(b2Contact* contact) {
    ColliderTouch& touch = _touches.FindOrAdd(FirstOf(*contact), SecondOf(*contact));
    ++touch.TouchingFixtures;
    if (!touch.IsReported) TakeFacts(*contact, touch);
}

void SolidContacts::EndContact(b2Contact* contact) {
    --TouchList::Find(FirstOf(*contact), SecondOf(*contact))->TouchingFixtures;
}

void SolidContacts::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    const SimCollider& first = FirstOf(*contact);
    const SimCollider& second = SecondOf(*contact);
    if (!first.IsListeningFor(Hook::CollisionStay) && !second.IsListeningFor(Hook::CollisionStay)) return;
    if (ColliderTouch& touch = *TouchList::Find(first, second); touch.IsReported) TakeFacts(*contact, touch);
}

}  // namespace tarvelo::engine
