/*
 * Checks how contacts and triggers are reported and what casts and overlaps find. A probe's Diary
 * notes a plus and a name when a touch begins and a minus and a name when it ends, so one
 * comparison covers partners, number and order. The query tests join the names of what was found
 * with NamesOf and compare them in the same way. Queries must see changes made by script without a
 * step in between, whereas a new touch is looked for after a step.
 */
#include "engine/content/scene_manager.h"
#include "physics_fixture.h"

namespace tarvelo::engine {
namespace {

using ContactTest = PhysicsFixture;
using TriggerTest = PhysicsFixture;
using QueryTest = PhysicsFixture;

// Joins the names without a separator, in the order found; nothing found gives an empty string.
std::string NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const auto& collider : colliders) names += collider->Object().Name();
    return names;
}

std::string NamesOf(const std::vector<RayHit>& hits) {
    std::string names;
    for (const RayHit& hit : hits) names += hit.Collider->Object().Name();
    return names;
}

TEST_F(ContactTest, BothSidesHearOnceWithTheSpeedOfTheApproachWhateverAHandlerDoes) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the handlers below capture nothing and reach both sides
        // through the collision alone.
        void (*Handler)(const Collision&);
        // True where the two no longer touch after the handler has run; joining them counts, since
        // the joint ends their contact.
        bool EndsContact;
    };
    const Case cases[] = {
        {"destroy self", [](const Collision& hit) { Destroy(hit.Own.Object()); }, true},
        {"destroy other", [](const Collision& hit) { Destroy(hit.OtherObject); }, true},
        {"destroy self at once", [](const Collision& hit) { DestroyImmediate(hit.Own.Object()); }, true},
        {"disable other", [](const Collision& hit) { hit.Other.SetEnabled(false); }, true},
        {"join",
         [](const Collision& hit) { hit.Own.Object().AddComponent<FixedJoint>()->SetConnectedBody(hit.OtherBody); },
         true},
        {"change type", [](const Collision& hit) { hit.Own.Body()->SetType(BodyType::Kinematic); }, false},
        {"cast",
         [](const Collision& hit) {
             // A cast from within a report, starting three units above the contact, must work and
             // meet the ball before the anvil.
             EXPECT_EQ(NamesOf(Physics().RaycastAll(hit.Point() + Vec2{0, 3}, {0, -1})), "BallAnvil");
         },
         false},
    };
    for (const Case& test : cases) {
        for (const bool isBallActing : {true, false}) {
            SCOPED_TRACE(fmt::format("{} by the {}", test.Name, isBallActing ? "ball" : "anvil"));
            const auto ball =
                Place("Ball", {0, 1.2F}, "RigidBody: {gravityScale: 0}, CapsuleCollider: {size: [2, 0.5]}");
            const auto anvil = Place("Anvil", {}, "RigidBody: {gravityScale: 0}, BoxCollider: {size: [4, 1]}");
            ball.Body->SetVelocity({0, -8});

            std::vector<int> heard;
            // The number is the sign of the normal as each side sees it: up for the ball, down for
            // the anvil.
            for (const auto& [thing, up] : {std::pair(ball, 1), std::pair(anvil, -1)}) {
                // The sign is captured by value because the loop variable is gone when the probe
                // calls. The rest is captured by reference and outlives the wait below.
                thing.Probe->Collided = [&, up = up](const Collision& hit) {
                    heard.push_back(up);
                    // The other's speed minus one's own: 0 - (-8) for the ball, -8 - 0 for the
                    // anvil. It must be the speed before the impact, also for the side that hears
                    // second.
                    EXPECT_TRUE(IsNear(hit.RelativeVelocity, Vec2{0, 8} * static_cast<float>(up)));
                    EXPECT_TRUE(IsNear(hit.Normal, {0, static_cast<float>(up)}));
                    EXPECT_NEAR(hit.Point().Y, 0.5F, 0.1F);
                    if ((up == 1) == isBallActing) test.Handler(hit);
                };
            }
            player.Wait(0.3);

            // Only one side acts, yet both must have been told, once each.
            EXPECT_EQ(heard.size(), 2U);
            EXPECT_EQ(std::ranges::count(heard, 1), 1);
            // The ball's probe is gone where the ball was destroyed, and its diary with it.
            if (test.EndsContact && ball.Probe) {
                EXPECT_EQ(ball.Probe->Diary, "+Anvil-Anvil");
            }
            DestroyImmediate(ball.Object);
            DestroyImmediate(anvil.Object);
        }
    }
}

TEST_F(ContactTest, TheBodyHearsOfItsCollidersAndAContactOutlivesReshaping) {
    const auto ground = Ground();
    const auto body = Place("Body", {0, 0.52F}, "RigidBody: {}");
    const auto foot = Place("Foot", {0, 0.52F}, "BoxCollider: {}");
    // The foot has a collider but no body of its own, so under its new parent it counts as the
    // body's collider, and both probes hear of the ground.
    foot->SetParent(body.Object);
    Step(10);
    EXPECT_NEAR(foot.Collider->FirstContactPoint().value().Y, 0, 0.02F);

    body->SetLocalScale({-2, 1});
    Step();
    foot->SetLayer(Physics().Layer("Prop"));
    Step();
    body.Body->SetType(BodyType::Kinematic);
    // Asks while the body is kinematic, between two changes of type without a step. Neither this
    // nor the new scale and layer may show up as an end and a new beginning.
    Physics().OverlapPoint({});
    body.Body->SetType(BodyType::Dynamic);
    Step(100);
    EXPECT_EQ(body.Probe->Diary, "+Ground");
    EXPECT_EQ(foot.Probe->Diary, "+Ground");
    // There were 112 steps in all, so the reports of staying must go on after the body has come to
    // rest.
    EXPECT_GT(body.Probe->Stays, 100);

    // No step follows: the end is reported at once to the ground and the body, but not to the
    // foot, which is no longer active.
    foot->SetActive(false);
    EXPECT_EQ(ground.Probe->Diary, "+Foot-Foot");
    EXPECT_EQ(body.Probe->Diary, "+Ground-Ground");
    EXPECT_EQ(foot.Probe->Diary, "+Ground");
}

TEST_F(ContactTest, TheMatrixAndIgnoredPairsActOnSleepingContacts) {
    const auto ground = Ground();
    const auto byLayer = Crate({0, 0.52F});
    const auto byPair = Crate({3, 0.52F});
    const auto restored = Crate({6, 0.52F});
    byLayer->SetLayer(31);
    restored.Collider->IgnoreCollision(*ground.Collider);
    // Takes back the ignoring from the other side; the pair is the same whichever collider names
    // it.
    ground.Collider->IgnoreCollision(*restored.Collider, false);
    // Two seconds, so that the crates lie still before the rules change. The changes must then
    // wake them, or they would stay on a ground they no longer touch.
    Step(100);

    Physics().SetLayersCollide(0, 31, false);
    byPair.Collider->SetEnabled(false);
    // Set while the collider is off, the ignored pair must still hold once it is on again.
    byPair.Collider->IgnoreCollision(*ground.Collider);
    byPair.Collider->SetEnabled(true);
    Step(50);
    EXPECT_LT(byLayer->Position().Y, -3);
    EXPECT_LT(byPair->Position().Y, -3);
    EXPECT_GT(restored->Position().Y, 0.49F);

    ground.Collider->IgnoreCollision(*restored.Collider);
    Step(50);
    EXPECT_LT(restored->Position().Y, -3);
}

TEST_F(TriggerTest, AKinematicTriggerMeetsAStaticOneAndFollowsItsSwitch) {
    const auto zone = Place("Zone", {}, "BoxCollider: {trigger: true, size: 2}");
    Place("Wall", {}, "BoxCollider: {size: 0.1}");
    const auto sensor = Place("Sensor", {5, 0}, "RigidBody: {type: Kinematic}, CircleCollider: {trigger: true}");
    player.Wait(1);
    // A jump across the zone in one go is not a flight through it, and the wall inside it has no
    // body either, so the zone has heard nothing.
    sensor->SetPosition({-5, 0});
    player.Wait(1);
    EXPECT_EQ(zone.Probe->Diary, "");

    sensor->SetPosition({1.2F, 0});
    player.Wait(2);
    EXPECT_EQ(zone.Probe->Diary, "+Sensor");
    // Two seconds are 100 steps, with some left over for the arrival.
    EXPECT_GT(zone.Probe->Stays, 90);

    // Off and on between two steps still counts as an end and a new beginning.
    zone.Collider->SetEnabled(false);
    zone.Collider->SetEnabled(true);
    Step();
    // At scale zero the collider has no extent, which ends the touch until the scale is back.
    sensor->SetLocalScale({});
    Step();
    sensor->SetLocalScale({1, 1});
    Step();
    EXPECT_EQ(sensor.Probe->Diary, "+Zone-Zone+Zone-Zone+Zone");
    // Destroying the sensor tells the zone at once, without a step.
    DestroyImmediate(sensor.Object);
    EXPECT_EQ(zone.Probe->Diary, "+Sensor-Sensor+Sensor-Sensor+Sensor-Sensor");
}

TEST_F(TriggerTest, AFastTriggerMeetsThinWallsInOrder) {
    // The farther wall is made first, so that the order of creation cannot pass for the order
    // along the path.
    Place("B", {11.2F, 0}, "BoxCollider: {size: [0.1, 4]}");
    Place("A", {10.7F, 0}, "BoxCollider: {size: [0.1, 4]}");
    Place("Aside", {15, 3}, "BoxCollider: {}");
    const auto thrown =
        Place("Thrown", {0, 1}, "RigidBody: {gravityScale: 0}, CircleCollider: {trigger: true, radius: 0.05}");
    const auto led = Place("Led", {0, -1}, "RigidBody: {type: Kinematic}, BoxCollider: {trigger: true, size: 0.1}");

    // At 100 units a second a step covers two units, so both walls, half a unit apart, fall within
    // one step. Each is only 0.1 thick and would be missed by looking at the end positions alone.
    thrown.Body->SetVelocity({100, 0});
    for (int frame = 1; frame <= 20; ++frame) {
        led->SetPosition({100.0F * static_cast<float>(frame) / 60, -1});
        player.RunFrames(1);
    }
    for (const auto& thing : {thrown, led}) {
        EXPECT_TRUE(thing.Probe->Diary.starts_with("+A+B")) << thing.Probe->Diary;
        // Two beginnings and two ends of two characters each. The order of the ends is left open,
        // and touching the third box would make the text longer.
        EXPECT_EQ(thing.Probe->Diary.size(), 8U) << thing.Probe->Diary;
    }
}

TEST_F(QueryTest, CastsAndOverlapsComeNearestFirst) {
    const auto c = Place("C", {9, 0}, "BoxCollider: {}");
    c->SetLayer(9);
    const auto b = Place("B", {5, 0}, "CircleCollider: {trigger: true}");
    b->SetLocalZ(-1);
    Place("A", {}, "CapsuleCollider: {size: [3, 1]}");
    Place("D", {5, 0.9F}, "BoxCollider: {}");

    // Only the direction of the vector counts, not its length of 3. The ray starts inside A, which
    // is found too.
    EXPECT_EQ(NamesOf(Physics().RaycastAll({-1, 0}, {3, 0})), "ABC");
    // Six units from -1 end at 5, inside B and short of C.
    EXPECT_EQ(NamesOf(Physics().RaycastAll({-1, 0}, {1, 0}, 6)), "AB");
    EXPECT_EQ(NamesOf(Physics().RaycastAll({-1, 0}, {1, 0}, 20, {LayerMask::All(), Triggers::Skip})), "AC");
    // Without length or without direction a ray finds nothing, even though it starts inside A. A
    // box cast without either, below, still finds what it overlaps.
    EXPECT_EQ(NamesOf(Physics().RaycastAll({}, {1, 0}, 0)), "");
    EXPECT_EQ(NamesOf(Physics().RaycastAll({}, {}, 5)), "");
    // The distances to the circle's centre are 1 for C, 2 for B and about 2.04 for D, whose
    // nearest point is a corner.
    EXPECT_EQ(NamesOf(Physics().OverlapCircle({7.5F, 0}, 2.2F)), "CBD");
    // Turned by 90 degrees the box stands upright from y 1 to 5, which reaches D but ends above B.
    EXPECT_EQ(NamesOf(Physics().OverlapBox({5, 3}, {4, 0.1F}, 90)), "D");
    EXPECT_EQ(NamesOf(Physics().OverlapPoint({5, 0.45F})), "BD");
    EXPECT_EQ(NamesOf(Physics().BoxCastAll({}, {1, 1}, 0, {}, 0)), "A");

    const RayHit hit = Physics().Raycast({}, {1, 0}, PhysicsWorld::Unlimited, LayerMask::Of({9})).value();
    EXPECT_TRUE(IsNear(hit.Point, {8.5F, 0}, 0.005F));
    EXPECT_TRUE(IsNear(hit.Normal, {-1, 0}));
    EXPECT_NEAR(hit.Distance, 8.5F, 0.005F);
    EXPECT_TRUE(IsNear(hit.Collider->ClosestPoint({12, 3}), {9.5F, 0.5F}));

    // A query for some layers sees what has just come onto them, and nothing that has left them.
    c->SetLayer(4);
    b->SetLayer(9);
    EXPECT_EQ(NamesOf(Physics().RaycastAll({-1, 0}, {1, 0}, 20, LayerMask::Of({9}))), "B");
    EXPECT_EQ(NamesOf(Physics().OverlapCircle({7.5F, 0}, 2.2F, LayerMask::Of({4, 9}))), "CB");
    c->SetLayer(9);
    b->SetLayer(0);

    const auto boxHits = Physics().BoxCastAll({5, 5}, {1, 1}, 0, {0, -1}, 10);
    ASSERT_EQ(NamesOf(boxHits), "DB");
    // The box starts with its lower edge at 4.5 and D's top is at 1.4, which leaves 3.1.
    EXPECT_NEAR(boxHits[0].Distance, 3.1F, 0.005F);
    EXPECT_TRUE(IsNear(boxHits[0].Normal, {0, 1}));

    Physics().SetQueriesStartInColliders(false);
    // Now the collider the ray starts in is left out, although the ray has yet to leave it.
    EXPECT_EQ(NamesOf(Physics().RaycastAll({-1.4F, 0}, {1, 0})), "BC");
    Scenes().Load("fixtures/physics/block");
    player.RunFrames(1);
    // Distance 0 is a hit on what the ray starts in, so loading a scene has put the setting back.
    EXPECT_EQ(Physics().Raycast({}, {1, 0}).value().Distance, 0);
}

TEST_F(QueryTest, ARayFindsTheSameAmongFewCollidersAsAmongMany) {
    // A layer of few colliders is looked through before its tree is walked; with many, only the tree is walked.
    Place("B", {}, "BoxCollider: {size: [2, 1]}")->SetLayer(5);
    const auto c = Place("C", {4, 10}, "CircleCollider: {radius: 0.5}");
    c->SetLayer(5);
    // Where a layer's colliders lie is kept up as they move.
    const QueryFilter layer(LayerMask::Of({5}));
    // The ray ends at y 8 and so meets the circle at y 10; after the move below it must find
    // nothing there.
    ASSERT_TRUE(Physics().Raycast({4, 13}, {0, -1}, 5, layer));
    c->SetPosition({4, 0});
    EXPECT_FALSE(Physics().Raycast({4, 13}, {0, -1}, 5, layer));

    struct Case {
        Vec2 From;
        Vec2 Direction;
        float Distance;
        const char* Finds;
    };
    const Case cases[] = {
        {{-3, 0.2F}, {1, 0}, 10, "B"},       // rightwards
        {{3, -0.1F}, {-1, 0}, 10, "B"},      // leftwards, from between the two
        {{0.5F, 3}, {0, -1}, 10, "B"},       // downwards
        {{4, -3}, {0, 1}, 10, "C"},          // upwards
        {{6, 2}, {-1, -1}, 10, "C"},         // down and left
        {{-2, -2}, {1, 1}, 10, "B"},         // up and right, onto a corner
        {{0, 0.2F}, {1, 0}, 10, "B"},        // from inside
        {{-3, 0.2F}, {1, 0}, 1.9F, ""},      // ending short of it
        {{-3, 0.2F}, {1, 0}, 2.05F, "B"},    // ending just inside it
        {{-3, 0.55F}, {1, 0}, 10, ""},       // passing just over it, within its loose bounds
        {{-3, 0.7F}, {1, 0}, 10, ""},        // passing over its loose bounds too
        {{-1.04F, 2}, {0, -1}, 10, ""},      // grazing its side
        {{3.45F, 0.45F}, {1, 1}, 0.1F, ""},  // a short step within the circle's bounds, outside the circle
    };
    const auto cast = [&](const Case& ray) { return Physics().Raycast(ray.From, ray.Direction, ray.Distance, layer); };
    std::vector<std::optional<RayHit>> amongFew;
    for (const Case& ray : cases) {
        amongFew.push_back(cast(ray));
        // An empty name stands for no hit, and the message gives the number of the case.
        EXPECT_EQ(amongFew.back() ? amongFew.back()->Collider->Object().Name() : "", ray.Finds) << amongFew.size() - 1;
    }

    // Twelve more on the same layer, at y 50 and out of reach of the rays, so that the results may
    // not change, only the way they are found.
    for (int i = 0; i < 12; ++i) Place("Far", {10 * static_cast<float>(i), 50}, "BoxCollider: {}")->SetLayer(5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::optional<RayHit> hit = cast(cases[i]);
        ASSERT_EQ(hit.has_value(), amongFew[i].has_value()) << i;
        if (!hit) continue;
        // Compared exactly, without a tolerance: both ways must give the very same hit.
        EXPECT_EQ(hit->Collider, amongFew[i]->Collider) << i;
        EXPECT_EQ(hit->Point, amongFew[i]->Point) << i;
        EXPECT_EQ(hit->Normal, amongFew[i]->Normal) << i;
        EXPECT_EQ(hit->Distance, amongFew[i]->Distance) << i;
    }
}

TEST_F(QueryTest, CastsIntoABufferKeepTheNearestThatFit) {
    // Made far ones first, with a tie between the two halves of the middle, so that the buffer must reorder.
    Place("E", {12, 0}, "BoxCollider: {}");
    Place("L", {6, -0.4F}, "BoxCollider: {}");
    Place("H", {6, 0.4F}, "BoxCollider: {}");
    Place("T", {9, 0}, "CircleCollider: {trigger: true}")->SetLayer(9);
    Place("A", {3, 0}, "BoxCollider: {}");

    // Into a buffer of `size`, with one more entry behind it that must stay untouched.
    const auto into = [](std::size_t size, auto cast) {
        // The entry behind the span starts out empty, and a write past the end would give it a
        // collider.
        std::vector<RayHit> hits(size + 1);
        const int count = cast(std::span(hits).first(size));
        EXPECT_FALSE(hits.back().Collider);
        hits.resize(static_cast<std::size_t>(count));
        return NamesOf(hits);
    };
    const auto ray = [&](std::size_t size, QueryFilter filter = {}) {
        return into(size, [&](std::span<RayHit> hits) {
            return Physics().RaycastInto({}, {1, 0}, hits, PhysicsWorld::Unlimited, filter);
        });
    };
    // L and H both begin at x 5.5, so their order is open and is taken from the cast without a
    // buffer.
    const std::string all = NamesOf(Physics().RaycastAll({}, {1, 0}));
    ASSERT_EQ(all.size(), 5U);
    // From an empty buffer to one with room to spare: a buffer of 2 must hold A and one of the two
    // halves, not the first two that were made.
    for (std::size_t size = 0; size <= 6; ++size) EXPECT_EQ(ray(size), all.substr(0, size)) << size;
    // The middle part is the two halves in the order found above; the trigger between them and E
    // is skipped.
    EXPECT_EQ(ray(6, {LayerMask::All(), Triggers::Skip}), "A" + all.substr(1, 2) + "E");
    EXPECT_EQ(ray(6, LayerMask::Of({9})), "T");

    RayHit nearest;
    ASSERT_EQ(Physics().RaycastInto({}, {1, 0}, std::span(&nearest, 1)), 1);
    EXPECT_NEAR(nearest.Distance, 2.5F, 0.005F);
    EXPECT_TRUE(IsNear(nearest.Normal, {-1, 0}));

    const QueryFilter solids(LayerMask::All(), Triggers::Skip);
    const auto box = [&](std::size_t size) {
        return into(size, [&](std::span<RayHit> hits) {
            return Physics().BoxCastInto({15, 0}, {0.2F, 0.2F}, 0, {-1, 0}, 20, hits, solids);
        });
    };
    // Coming from the right, E is nearest and A farthest; with the trigger skipped, four are left.
    const std::string boxed = NamesOf(Physics().BoxCastAll({15, 0}, {0.2F, 0.2F}, 0, {-1, 0}, 20, solids));
    ASSERT_EQ(boxed.size(), 4U);
    EXPECT_EQ(box(8), boxed);
    EXPECT_EQ(box(1), "E");
    EXPECT_EQ(box(3), boxed.substr(0, 3));
}

TEST_F(QueryTest, AnyOutlineKeepsItsShapeAndADegenerateOneIsDropped) {
    const auto thing = Place("Star", {}, "PolygonCollider: {}");
    const auto polygon = thing.Collider.As<PolygonCollider>();

    std::vector<Vec2> star;
    // Twelve tips at radius 4 with notches at radius 2 between them, listed clockwise.
    for (int i = 0; i < 24; ++i) star.push_back(Vec2::FromAngle(-15.0F * static_cast<float>(i)) * (i % 2 == 0 ? 4 : 2));
    // Adds the first point again and one halfway along the first edge, neither of which may change
    // the shape.
    star.insert(star.begin() + 1, {star[0], (star[0] + star[1]) / 2});
    polygon->SetPoints(star);
    // Mirroring also reverses the direction the outline runs in. The star looks the same mirrored,
    // so the expectations hold.
    thing->SetLocalScale({-1, 1});
    for (int i = 0; i < 24; ++i) {
        const Vec2 direction = Vec2::FromAngle(15.0F * static_cast<float>(i));
        // At radius 3 a point lies inside towards a tip, for even i, and outside towards a notch.
        EXPECT_EQ(Physics().OverlapPoint(direction * 3).size(), i % 2 == 0 ? 1U : 0U) << i;
        for (const float radius : {0.3F, 1.0F, 1.8F}) {
            // Inside the notches each point must find the collider exactly once. Turning by 4
            // degrees keeps the points off the lines from the centre to the corners.
            EXPECT_EQ(Physics().OverlapPoint(direction.Rotated(4) * radius).size(), 1U) << i;
        }
    }

    thing->AddComponent<RigidBody>();
    // No points, two points, four on one line, and a triangle with sides of about 0.0001. None
    // leaves a shape, and the body must get through a step without one.
    const std::vector<Vec2> degenerate[] = {
        {}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{90, 90}, {90.0001F, 90}, {90, 90.0001F}}};
    for (const auto& points : degenerate) {
        polygon->SetPoints(points);
        Step();
        EXPECT_TRUE(Physics().OverlapCircle({}, 500).empty());
    }
}

TEST_F(QueryTest, ContentNamesLayers) {
    EXPECT_EQ(Make("{layer: Ground, components: {}}")->Layer(), 9);
    EXPECT_FALSE(Physics().LayersCollide(Physics().Layer("Default"), Physics().Layer("UI")));
    // An unknown layer name must fail instead of falling back to some other layer.
    EXPECT_ANY_THROW(Make("{layer: Grund, components: {}}"));
}

}  // namespace
}  // namespace tarvelo::engine
