/*
 * Drives the physics through a long random run of edits, queries and simulation steps, checking
 * that results stay finite and that contacts keep happening. Operate keeps a pool of about forty
 * objects and passes one of them to a Change method, or makes a query. The objects' probes call
 * React, which now and then runs Operate again from inside a contact handler, so these methods
 * also run while the physics is calling out.
 */
#include "engine/core/random.h"
#include "physics_fixture.h"

namespace tarvelo::engine {
namespace {

/// Does whatever game code could do to the physics, in any order, also from inside contact handlers.
class RandomPhysics : public PhysicsFixture {
protected:
    void Operate() {
        // A Ref turns false once its object is destroyed, so the dead leave the pool here and
        // later calls fill it up again to MinObjects. The first 40 calls therefore only create.
        std::erase_if(_objects, [](const auto& object) { return !object; });
        if (_objects.size() < MinObjects) return Create();

        // A copy of the Ref, since an operation run from a contact handler may erase from _objects
        // or grow it while this one is at work.
        const Ref<GameObject> object = AnyObject();
        switch (Below(6)) {
            case 0:
                return ChangeTree(*object);
            case 1:
                return ChangePose(*object);
            case 2:
                return ChangeBody(object->GetComponent<RigidBody>());
            case 3:
                return ChangeCollider(object->GetComponent<Collider>());
            case 4:
                return ChangeJoint(*object);
            default:
                return Query();
        }
    }

    int Contacts = 0;

private:
    static constexpr std::size_t MinObjects = 40;

    static int Below(int count) { return Random().Integer(0, count); }
    static bool Coin() { return Below(2) == 0; }
    static Vec2 Pair() { return {Number(), Number()}; }
    Ref<GameObject> AnyObject() { return _objects[Below(static_cast<int>(_objects.size()))]; }

    static float Number() {
        constexpr float Odd[] = {0, 0, 1e-6F, 0.004F, -1, 300, -2e4F, 1e30F};
        // One call in twelve takes an odd value. Zero stands in the table twice, so the table
        // yields it once in 48 calls and 1e30F once in 96; multiplied by itself, 1e30F already
        // exceeds the range of a float.
        return Below(12) == 0 ? Odd[Below(std::size(Odd))] : Random().Range(-3.0F, 3.0F);
    }

    static std::vector<Vec2> Points() {
        // Between 0 and 11 points, so some polygons get too few to enclose an area.
        std::vector<Vec2> points(Below(12));
        std::ranges::generate(points, Pair);
        return points;
    }

    void Create() {
        const auto object = _objects.emplace_back(CreateObject("Thing"));
        object->SetPosition(Pair());
        if (Below(4) > 0) object->AddComponent<RigidBody>();
        AddCollider(*object);

        const auto probe = object->AddComponent<ContactProbe>();
        probe->Collided = [this](const Collision& /*collision*/) { React(); };
        probe->Triggered = [this](Collider& /*other*/) { React(); };
    }

    void React() {
        // Contacts is raised before the test, so contacts set off by a nested Operate count on
        // from here, and only the 16th, 32nd and so on goes deeper.
        if (++Contacts % 16 == 0) Operate();
    }

    static void AddCollider(GameObject& object) {
        switch (Below(4)) {
            case 0:
                return object.AddComponent<BoxCollider>()->SetSize(Pair());
            case 1:
                return object.AddComponent<CircleCollider>()->SetRadius(Number());
            case 2:
                return object.AddComponent<CapsuleCollider>()->SetSize(Pair());
            default:
                return object.AddComponent<PolygonCollider>()->SetPoints(Points());
        }
    }

    void ChangeTree(GameObject& object) {
        const Ref<GameObject> other = AnyObject();
        Component& component = object.ComponentAt(Below(object.ComponentCount()));
        switch (Below(9)) {
            case 0:
                return Destroy(object);
            case 1:
                return DestroyImmediate(object);
            case 2:
                return object.SetActive(Below(3) > 0);
            case 3:
                return component.SetEnabled(!component.IsEnabled());
            case 4:
                // A probe is swapped for null, so it is never the component destroyed; without
                // probes no contact would be counted and React would fall silent.
                return DestroyComponent(&component.Class() == &ClassOf<ContactProbe>() ? nullptr : &component);
            case 5:
                // An object cannot hang under its own descendant, so such a pick gives no parent
                // instead.
                return object.SetParent(other->IsUnder(object) ? nullptr : other, Keep::LocalPose);
            case 6:
                return object.SetLayer(Below(3));
            case 7:
                return Physics().SetLayersCollide(Below(3), Below(3), Below(4) > 0);
            default:
                if (!object.GetComponent<RigidBody>()) object.AddComponent<RigidBody>();
        }
    }

    static void ChangePose(GameObject& object) {
        switch (Below(5)) {
            case 0:
                // Half of these scales are zero. The others are held to 300, since scales multiply
                // from parent to child and two of 1e30 would overflow.
                return object.SetLocalScale(Coin() ? Vec2{} : Pair().ClampedTo(300));
            case 1:
                return object.SetLocalScale({Coin() ? 1.0F : -1.0F, 1});
            case 2:
                return object.SetHalfTurn(static_cast<HalfTurn>(Below(3)));
            case 3:
                return object.SetLocalAngle(Number() * 100);
            default:
                return object.SetLocalPosition(Pair());
        }
    }

    static void ChangeBody(Ref<RigidBody> body) {
        if (!body) return;
        switch (Below(9)) {
            case 0:
                // Type 0 comes up in two of three cases, 1/2 + 1/6, and the other two in one of
                // six each.
                return body->SetType(static_cast<BodyType>(Coin() ? 0 : Below(3)));
            case 1:
                return body->SetMass(Number());
            case 2:
                return body->SetVelocity(Pair());
            case 3:
                return body->AddImpulseAt(Pair(), Pair());
            case 4:
                return body->AddForce(Pair());
            case 5:
                return body->MoveTo(Pair());
            case 6:
                return body->RotateTo(Number() * 100);
            case 7:
                return body->SetContinuous(Coin());
            default:
                return body->SetConstraints({Coin(), Coin(), Coin()});
        }
    }

    void ChangeCollider(Ref<Collider> collider) {
        if (!collider) return;
        switch (Below(5)) {
            case 0:
                return collider->SetTrigger(Coin());
            case 1:
                return collider->SetOffset(Pair());
            case 2:
                return AddCollider(collider->Object());
            case 3:
                collider->FirstContactPoint();
                EXPECT_TRUE(collider->ClosestPoint(Pair()).IsFinite());
                return;
            default:
                if (const auto other = AnyObject()->GetComponent<Collider>()) collider->IgnoreCollision(*other, Coin());
        }
    }

    void ChangeJoint(GameObject& object) {
        const ComponentClass* kinds[] = {&ClassOf<FixedJoint>(), &ClassOf<HingeJoint>(), &ClassOf<SliderJoint>(),
                                         &ClassOf<WheelJoint>()};
        // An object gets at most two joints here and has at least one by the next line, so the
        // pick below never asks for Below(0).
        if (object.GetComponents<Joint>().size() < 2) object.AddComponent(*kinds[Below(4)]);

        const auto joints = object.GetComponents<Joint>();
        const Ref<Joint> joint = joints[Below(static_cast<int>(joints.size()))];
        // AnyObject may return an object without a body, or this very one, so null and the joint's
        // own body are both tried.
        joint->SetConnectedBody(AnyObject()->GetComponent<RigidBody>());
        joint->SetAnchor(Pair());
        joint->SetConnectedAnchor(Below(4) == 0 ? std::optional(Pair()) : std::nullopt);
        joint->SetCollideConnected(Coin());
        if (const auto driven = joint.As<DrivenJoint>()) {
            driven->SetLimits(Pair());
            driven->SetUseLimits(Coin());
            driven->SetMotor({Number(), Number()});
            driven->SetUseMotor(Coin());
        }
    }

    static void Query() {
        const auto hits = Coin() ? Physics().RaycastAll(Pair(), Pair(), Number())
                                 : Physics().BoxCastAll(Pair(), Pair(), Number(), Pair(), Number());
        for (const RayHit& hit : hits) EXPECT_TRUE(hit.Collider && hit.Point.IsFinite() && hit.Normal.IsFinite());
        Physics().OverlapCircle(Pair(), Number());
        Physics().OverlapBox(Pair(), Pair(), Number());
        Physics().OverlapPoint(Pair());
    }

    std::vector<Ref<GameObject>> _objects;
};

TEST_F(RandomPhysics, AHundredThousandOperationsDoNoHarm) {
    // The ground is not in _objects, so no operation picks it. Its top is now at -3.5, under the
    // usual range of -3 to 3 for new objects.
    Ground()->SetPosition({0, -4});
    for (int i = 0; i < 100'000; ++i) {
        Operate();
        if (i % 25 == 0) player.RunFrames(1);
        if (i % 500 == 0) Physics().Simulate(Random().Range(0.0F, 0.2F));
    }
    // More than 10,000 contacts mean that at least 625 operations were started from a handler.
    EXPECT_GT(Contacts, 10'000);
}

}  // namespace
}  // namespace tarvelo::engine
