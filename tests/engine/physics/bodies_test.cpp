/*
 * Sets up small scenes of bodies and joints, lets them run and compares the outcome with values
 * worked out by hand. Place and Crate return a handle that reaches the object through the arrow
 * and its body, collider and probe by name. Wait and RunFrames advance the whole engine, Step only
 * the physics, fifty steps to a second. The probe's Diary is a string of events, such as a plus
 * and a name when a touch begins. HingeGauge and MirrorAround serve the ragdoll test.
 */
#include <limits>

#include "physics_fixture.h"

namespace tarvelo::engine {
namespace {

using BodyTest = PhysicsFixture;
using JointTest = PhysicsFixture;

/// How far the worst hinge under `root` has come apart.
class HingeGauge {
public:
    // Notes, for each hinge, which point of the connected body lies under the anchor now. Build it
    // while the hinges are still together, since later gaps are measured against these points.
    explicit HingeGauge(const GameObject& root) {
        for (const auto& hinge : root.GetComponentsInChildren<HingeJoint>()) {
            _pins.emplace_back(hinge,
                               hinge->ConnectedBody()->Object().ToLocal(hinge->Object().ToWorld(hinge->Anchor())));
        }
    }

    // Both points are taken to world space before they are compared, so moving or mirroring the
    // whole tree adds no gap. Without hinges the result is 0.
    float WidestGap() const {
        float widest = 0;
        for (const auto& [hinge, pin] : _pins) {
            const Vec2 gap = hinge->Object().ToWorld(hinge->Anchor()) - hinge->ConnectedBody()->Object().ToWorld(pin);
            widest = std::max(widest, gap.Length());
        }
        return widest;
    }

private:
    std::vector<std::pair<Ref<HingeJoint>, Vec2>> _pins;
};

// Flips the tree left to right about a world point. The children are let go first, as they would
// otherwise be dragged along when the root moves there. With the point at x 3, a part at x 5 ends
// up at x 1.
void MirrorAround(GameObject& root, Vec2 point) {
    const auto parts = root.Children();
    for (const auto& part : parts) part->SetParent(nullptr);
    root.SetWorldPose(point, 0);
    for (const auto& part : parts) part->SetParent(root);
    root.SetLocalScale(root.LocalScale() * Vec2{-1, 1});
}

TEST_F(BodyTest, ARagdollWithAStickStaysWholeThroughAHundredMirrorings) {
    const auto yard = Make("from: fixtures/physics/yard");
    const auto ragdoll = yard->Find("Ragdoll");
    const auto chest = ragdoll->Find("Chest");
    const auto stick = ragdoll->Find("FrontForearm/Stick");
    const Vec2 grip = stick->LocalPosition();
    const HingeGauge gauge(*ragdoll);

    std::vector<Ref<ContactProbe>> probes;
    for (const auto& one : ragdoll->GetComponentsInChildren<Collider>()) {
        // With all pairs within the ragdoll ignored, only the yard is left to touch, which the
        // probe's handler checks by name.
        for (const auto& other : ragdoll->GetComponentsInChildren<Collider>()) one->IgnoreCollision(*other);
        probes.push_back(one->Object().AddComponent<ContactProbe>());
        probes.back()->Collided = [](const Collision& collision) { EXPECT_EQ(collision.OtherObject.Name(), "Ground"); };
    }

    for (int i = 0; i < 100; ++i) {
        const Vec2 centre = chest->Position();
        const Vec2 tip = stick->ToWorld({0.45F, 0});
        MirrorAround(*ragdoll, centre);
        // The tip's mirror image lies at twice the centre minus the tip: centre 1 and tip 3 give
        // -1. No step runs before the query, so the physics must know the new pose already.
        const auto found = Physics().OverlapPoint({2 * centre.X - tip.X, tip.Y});
        ASSERT_EQ(std::ranges::count(found, stick->GetComponent<Collider>()), 1) << i;

        // One to five frames between mirrorings, so that they fall at different moments of the
        // movement.
        player.RunFrames(1 + i % 5);
        // The limb that strikes the ground first is stopped a step before the others.
        ASSERT_LT(gauge.WidestGap(), 0.2F) << i;
    }
    player.Wait(2);

    EXPECT_LT(gauge.WidestGap(), 0.02F);
    EXPECT_TRUE(IsNear(chest->Position(), {0, 0.2F}, 3));
    EXPECT_LT(chest->GetComponent<RigidBody>()->Velocity().Length(), 0.03F);
    EXPECT_TRUE(IsNear(stick->LocalPosition(), grip));
    // Some part must have lain on the ground, or the checks for rest would also pass for a ragdoll
    // that hangs in the air.
    EXPECT_TRUE(std::ranges::any_of(probes, [](const auto& probe) { return probe->Stays > 0; }));
}

TEST_F(BodyTest, BodiesUnderBodiesKeepTheirOwnCourseOrRideAlong) {
    const auto child = Place("Child", {0, 5}, "RigidBody: {gravityScale: 0}");
    const auto rider = Place("Rider", {3, 0}, "RigidBody: {type: Kinematic}, BoxCollider: {}");
    const auto luggage = Place("Luggage", {-3, 0}, "RigidBody: {enabled: false}, BoxCollider: {}");
    const auto parent = Crate({0, 0});
    // Three kinds of children under a falling crate: a dynamic body keeps its own course, a
    // kinematic one rides along, and one whose body is switched off moves with its parent but is
    // not found by queries.
    for (const auto& thing : {child, rider, luggage}) thing->SetParent(parent.Object);

    player.Wait(1);
    const Vec2 fallen = parent->Position();
    EXPECT_LT(fallen.Y, -4);
    EXPECT_TRUE(IsNear(child->Position(), {0, 5}));
    EXPECT_EQ(Physics().OverlapPoint(fallen + Vec2{3, 0}), std::vector{rider.Collider});
    EXPECT_TRUE(IsNear(luggage->Position(), fallen + Vec2{-3, 0}));
    EXPECT_TRUE(Physics().OverlapPoint(luggage->Position()).empty());

    // Unlike the fall, a move by script takes the dynamic child along, from x 0 to 10. The luggage
    // comes to -3 + 10 = 7 and is found as soon as its body is on, before any step.
    parent->SetPosition(fallen + Vec2{10, 0});
    luggage.Body->SetEnabled(true);
    EXPECT_EQ(Physics().OverlapPoint(fallen + Vec2{7, 0}), std::vector{luggage.Collider});
    Step();
    EXPECT_TRUE(IsNear(child->Position(), {10, 5}));
}

TEST_F(BodyTest, APlatformMovedEachFrameCarriesItsLoadButAJumpDoesNotFlingIt) {
    const auto platform = Place("Platform", {0, -0.5F}, "RigidBody: {type: Kinematic}, BoxCollider: {size: [8, 1]}");
    const auto crate = Crate({0, 0.52F});
    player.Wait(2);
    // Half a unit in one go: the platform slides away under the crate, which must stay at x 0
    // instead of being given the speed of the jump.
    platform->SetPosition({0.5F, -0.5F});
    player.Wait(1);
    EXPECT_NEAR(crate->Position().X, 0, 0.01F);

    // Moves the platform by 1.5 units right and 0.5 up per second, in frame-sized bits, and
    // returns where the crate then sits relative to it.
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            platform->SetPosition(platform->Position() + Vec2{1.5F, 0.5F} / 60);
            player.RunFrames(1);
        }
        return crate->Position() - platform->Position();
    };
    // The first second lets the crate pick up speed. Over the next four the platform travels six
    // units, and the crate may shift on it by no more than 0.03.
    const Vec2 seat = drive(60);
    EXPECT_TRUE(IsNear(drive(240), seat, 0.03F));
    // One beginning and no end: the crate never lost touch, neither in the jump nor on the ride.
    EXPECT_EQ(crate.Probe->Diary, "+Platform");

    player.Wait(2);
    EXPECT_TRUE(IsNear(crate.Body->Velocity(), {}));
}

TEST_F(BodyTest, TakingTheFloorAwayWakesWhatSleepsOnIt) {
    // Each text is appended after the collider, hence the leading comma. The empty one makes a
    // floor without a body.
    for (const char* body : {"", ", RigidBody: {type: Static}", ", RigidBody: {type: Kinematic}"}) {
        const auto floor = Place("Floor", {0, -0.5F}, std::string("BoxCollider: {}") + body);
        const auto crate = Crate({0, 0.52F});
        player.Wait(2);
        // After two seconds the crate is at rest. If the move did not wake it, it would stay
        // hanging in the air.
        floor->SetPosition({5, 0});
        player.Wait(1);
        EXPECT_LT(crate->Position().Y, -3) << body;
    }
}

TEST_F(BodyTest, TargetsAreReachedInOneStepAndNotOvershot) {
    for (const std::string type : {"Dynamic", "Kinematic"}) {
        const auto thing =
            Place("Thing", {}, "CircleCollider: {offset: [1, 0]}, RigidBody: {drag: 3, type: " + type + "}");
        // From 170 to -160 the short way is 30 degrees, across 180. The collider's offset puts the
        // centre of mass away from the position, and it is the position that must arrive at the
        // target, undiminished by drag.
        thing->SetAngle(170);
        thing.Body->RotateTo(-160);
        thing.Body->MoveTo({1, 1});
        Step();
        EXPECT_TRUE(IsNear(thing->Position(), {1, 1})) << type;
        // A second step without new targets shows that the body does not turn on past its goal.
        Step();
        EXPECT_NEAR(DeltaAngle(thing->Angle(), -160), 0, 0.01F) << type;
        DestroyImmediate(thing.Object);
    }
}

TEST_F(BodyTest, MassIsExplicitAndSpeedsAreInDegrees) {
    const auto thing =
        Place("Thing", {}, "RigidBody: {mass: 4, gravityScale: 0, angularDrag: 0}, BoxCollider: {size: 3}");
    // Going through Static and back must not lose the mass of 4, which the figures below depend
    // on.
    thing.Body->SetType(BodyType::Static);
    Step();
    thing.Body->SetType(BodyType::Dynamic);
    // The impulse of 12 on mass 4 gives a speed of 3. The box has an inertia of 4 * (9 + 9) / 12 =
    // 6, so the same impulse one unit from the centre gives 2 radians a second.
    thing.Body->AddImpulseAt({0, 12}, {1, 0});
    EXPECT_TRUE(IsNear(thing.Body->Velocity(), {0, 3}));
    EXPECT_NEAR(thing.Body->AngularVelocity(), ToDegrees(2), 0.1F);

    thing.Collider->SetEnabled(false);
    // The mass stays 4 without the collider. The force acts for a single step: 200 / 4 / 50 adds a
    // speed of 1, hence x 1 and y 3 after a second.
    thing.Body->AddForce({200, 0});
    Step(50);
    EXPECT_TRUE(IsNear(thing->Position(), {1, 3}));
    EXPECT_NEAR(thing->Angle(), ToDegrees(2), 0.1F);

    thing.Body->SetConstraints({.FreezeY = true, .FreezeRotation = true});
    Step(50);
    EXPECT_TRUE(IsNear(thing->Position(), {2, 3}, 0.01F));
    EXPECT_NEAR(thing->Angle(), ToDegrees(2), 0.1F);

    thing->SetActive(false);
    thing->SetActive(true);
    Step();
    EXPECT_EQ(thing.Body->Velocity(), Vec2{});
}

TEST_F(BodyTest, IsDrawnAtASteadyPaceUnlessSteppedOnceAFrame) {
    const auto ball = Place("Ball", {}, "RigidBody: {gravityScale: 0}");
    ball.Body->SetVelocity({6, 0});
    // At 6 units a second and 60 frames, the ball is drawn 0.1 further each frame, or 0.025 at
    // quarter speed. Steps come at another pace than frames, so the drawn pose has to be smoothed
    // between them.
    for (const float scale : {1.0F, 0.25F}) {
        Time().SetScale(scale);
        player.RunFrames(10);
        for (int i = 0; i < 20; ++i) {
            const float before = ball->DrawnPose().Position.X;
            player.RunFrames(1);
            EXPECT_NEAR(ball->DrawnPose().Position.X - before, 0.1F * scale, 1e-4F);
        }
    }

    // Now a step is made only by Simulate, once a frame, and the pose is drawn as it stands. The
    // time scale is still 0.25.
    Physics().SetStepMode(StepMode::Script);
    for (int i = 0; i < 5; ++i) {
        const float before = ball->Position().X;
        player.RunFrames(1);
        Physics().Simulate(Time().Delta());
        EXPECT_NEAR(ball->Position().X - before, 0.025F, 1e-4F);
        EXPECT_EQ(ball->DrawnPose().Position, ball->Position());
    }
}

TEST_F(BodyTest, ValuesThatAreNotFiniteAreRefused) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    const auto crate = Crate({});
    EXPECT_THROW(crate.Body->AddForce({NotANumber, 0}), std::invalid_argument);
    EXPECT_THROW(crate.Body->SetVelocity({0, NotANumber}), std::invalid_argument);
    EXPECT_THROW(crate.Body->RotateTo(NotANumber), std::invalid_argument);
    EXPECT_THROW(crate.Collider->SetOffset({NotANumber, 0}), std::invalid_argument);
    EXPECT_THROW(Physics().Raycast({}, {1, 0}, NotANumber), std::invalid_argument);
    EXPECT_THROW(Physics().Simulate(NotANumber), std::invalid_argument);
    Step();
    // One step of falling is only a few thousandths of a unit, so the crate must still be near its
    // start; a NaN that had got in would fail the comparison.
    EXPECT_TRUE(IsNear(crate->Position(), {}, 0.01F));
}

TEST_F(JointTest, HingeLimitsAreOnScreenWhicheverWayItFaces) {
    const auto rig = Make(R"(
children:
  Post: {components: {RigidBody: {type: Static}}}
  Arm:
    angle: 10
    components:
      RigidBody: {}
      BoxCollider: {size: [2, 0.2], offset: [1, 0]}
      HingeJoint: {connectedBody: /Post, useLimits: true, limits: [50, -30]})");
    const auto arm = rig->Find("Arm");
    player.Wait(2);
    // The limits are given in falling order and count from the rest pose of 10 degrees, so the arm
    // sinks to -20.
    EXPECT_NEAR(arm->Angle(), 10 - 30, 2);

    // Neither being switched off nor a whole turn of the transform shifts the rest pose.
    arm->GetComponent<Joint>()->SetEnabled(false);
    arm->SetAngle(360);
    arm->GetComponent<Joint>()->SetEnabled(true);
    // Mirrored, the rest pose shows as -10 and the arm points left, so its weight turns it the
    // other way, up to the limit of 50: it stops at 40.
    rig->SetLocalScale({-1, 1});
    player.Wait(2);
    EXPECT_NEAR(DeltaAngle(0, arm->Angle()), -10 + 50, 2);
    EXPECT_TRUE(IsNear(arm->Position(), {}, 0.01F));
}

TEST_F(JointTest, AWeldHoldsThePoseItIsEnabledInAndWaitsForItsBodies) {
    const auto post = Place("Post", {}, "RigidBody: {type: Kinematic}");
    const auto sign = Place("Sign", {1, 0}, "RigidBody: {}, BoxCollider: {}, FixedJoint: {enabled: false}");
    const auto weld = sign->GetComponent<FixedJoint>();
    weld->SetConnectedBody(post.Body);
    // The joint is still off here, so the pose it has to hold is this one, not the one the sign
    // was placed in.
    sign->SetWorldPose({2, 1}, 40);
    weld->SetEnabled(true);

    // While the post is off, the weld lacks its partner but must not forget the pose: the sign is
    // back in it after the post returns.
    post->SetActive(false);
    Step(5);
    post->SetActive(true);
    Step(50);
    EXPECT_TRUE(IsNear(sign->Position(), {2, 1}, 0.02F));
    EXPECT_NEAR(sign->Angle(), 40, 1);

    DestroyImmediate(post.Object);
    Step(50);
    EXPECT_LT(sign->Position().Y, -3);
}

TEST_F(JointTest, ARagdollWithBothHandsOnItsStickComesToRest) {
    const auto ragdoll = Make("from: fixtures/physics/yard")->Find("Ragdoll");
    for (const auto& one : ragdoll->GetComponentsInChildren<Collider>()) {
        for (const auto& other : ragdoll->GetComponentsInChildren<Collider>()) one->IgnoreCollision(*other);
    }
    const auto stick = ragdoll->Find("FrontForearm/Stick");
    // A second hinge on the stick, so that both forearms hold it and the joints form a closed
    // loop.
    const auto grip = ragdoll->Find("BackForearm")->AddComponent<HingeJoint>();
    grip->SetAnchor({0, -0.5F});
    grip->SetConnectedBody(stick->GetComponent<RigidBody>());
    grip->SetConnectedAnchor(Vec2{-0.25F, 0});
    player.Wait(0.3);
    // Pulls the stick out of both hands; the joints must bring it back and then settle.
    stick->SetLocalPosition({2, -0.4F});
    player.Wait(5);

    EXPECT_LT(ragdoll->Find("Chest")->GetComponent<RigidBody>()->Velocity().Length(), 0.03F);
    EXPECT_TRUE(IsNear(grip->Object().ToWorld(grip->Anchor()), stick->ToWorld({-0.25F, 0}), 0.02F));
}

TEST_F(JointTest, BreaksOnlyUnderMoreThanItsForce) {
    const auto lamp = Place("Lamp", {}, "RigidBody: {}, HingeJoint: {breakForce: 15}");
    // The hinge has no connected body and holds the lamp in the world. Moving the lamp by script
    // moves that point too, instead of straining the joint.
    lamp->SetPosition({4, 4});
    player.Wait(0.3);
    EXPECT_TRUE(IsNear(lamp->Position(), {4, 4}));

    // A mass of 2 brings the lamp's weight above 15, so the hinge breaks, reports it once and is
    // removed.
    lamp.Body->SetMass(2);
    player.Wait(1);
    EXPECT_EQ(lamp.Probe->Diary, "snap");
    EXPECT_FALSE(lamp->GetComponent<Joint>());
    EXPECT_LT(lamp->Position().Y, 0);
}

TEST_F(JointTest, MotorsDriveWheelsAndSliders) {
    Ground();
    const auto cart = Make(R"(
position: [0, 1]
components:
  RigidBody: {mass: 4}
  BoxCollider: {size: [3, 0.5]}
  WheelJoint.back: {connectedBody: Back, anchor: [-1, -0.5], useMotor: true, motor: {speed: -360, maxForce: 10}}
  WheelJoint.front: {connectedBody: Front, anchor: [1, -0.5]}
children:
  Back: {position: [-1, -0.5], components: {RigidBody: {}, CircleCollider: {friction: 2}}}
  Front: {position: [1, -0.5], components: {RigidBody: {}, CircleCollider: {}}})");
    const auto piston =
        Place("Piston", {-9, 5}, "RigidBody: {}, SliderJoint: {enabled: false, useLimits: true, limits: [0, 2]}");
    const auto slider = piston->GetComponent<SliderJoint>();
    // Turned before the joint is switched on, so that the slider runs upwards.
    piston->SetAngle(90);
    slider->SetEnabled(true);
    player.Wait(1);
    slider->SetMotor({.Speed = 1});
    slider->SetUseMotor(true);
    player.Wait(3);

    // One turn a second of a wheel of radius 0.5 covers Pi units, and the negative speed rolls it
    // to the right. The piston's motor could make three units in its time, but the limit holds it
    // at 5 + 2.
    EXPECT_TRUE(IsNear(cart->GetComponent<RigidBody>()->Velocity(), {Pi, 0}, 0.1F));
    EXPECT_TRUE(IsNear(piston->Position(), {-9, 7}, 0.02F));
}

}  // namespace
}  // namespace tarvelo::engine
