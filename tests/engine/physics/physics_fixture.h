/*
 * Gives physics tests objects built from short component texts and a way to let simulated time
 * pass. Place writes such a text and wraps the object made from it in a Thing, which looks up the
 * parts and adds a ContactProbe. Step then runs the simulation, and the probe records the calls it
 * gets, so that a test can compare the order of contacts as one string.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace tarvelo::engine {

/// Writes down what its object hears: "+Name" for an enter, "-Name" for an exit.
class ContactProbe : public Component {
public:
    std::string Diary;
    int Stays = 0;
    std::function<void(const Collision&)> Collided;
    std::function<void(Collider&)> Triggered;

private:
    void OnCollisionEnter(const Collision& collision) override {
        Diary += "+" + collision.OtherObject.Name();
        // The entry is already in Diary when the callback runs, so whatever the callback sets off
        // is written after it.
        if (Collided) Collided(collision);
    }
    void OnTriggerEnter(Collider& other) override {
        Diary += "+" + other.Object().Name();
        if (Triggered) Triggered(other);
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++Stays; }
    void OnTriggerStay(Collider& /*other*/) override { ++Stays; }
    void OnCollisionExit(const Collision& collision) override { Diary += "-" + collision.OtherObject.Name(); }
    void OnTriggerExit(Collider& other) override { Diary += "-" + other.Object().Name(); }
    void OnJointBreak(Joint& /*joint*/) override { Diary += "snap"; }
};

class PhysicsFixture : public EngineTest {
protected:
    /// An object with its usual parts at hand.
    struct Thing {
        Ref<GameObject> Object;
        // The parts are looked up in order of declaration, so Object has to stay first. Body is
        // empty where the object has no RigidBody, as with Ground.
        Ref<RigidBody> Body = Object->GetComponent<RigidBody>();
        Ref<engine::Collider> Collider = Object->GetComponent<engine::Collider>();
        Ref<ContactProbe> Probe = Object->AddComponent<ContactProbe>();

        GameObject* operator->() const { return &*Object; }
    };

    Thing Place(const std::string& name, Vec2 position, const std::string& components) {
        // Doubled braces come out as single ones: Crate({1, 2}) gives {name: Crate, position: [1,
        // 2], components: {RigidBody: {}, BoxCollider: {}}}.
        return {Make(fmt::format("{{name: {}, position: [{}, {}], components: {{{}}}}}", name, position.X, position.Y,
                                 components))};
    }

    /// Its top is at 0.
    Thing Ground() { return Place("Ground", {0, -0.5F}, "BoxCollider: {size: [200, 1]}"); }
    Thing Crate(Vec2 position) { return Place("Crate", position, "RigidBody: {}, BoxCollider: {}"); }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) Physics().Simulate(Clock::FixedDelta);
    }
};

}  // namespace tarvelo::engine
