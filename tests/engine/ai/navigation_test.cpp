#include "engine/ai/navigation.h"

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

// A floor, a ladder from its right end up to a second floor, and a second floor that is switched off or on.
class NavigationTest : public EngineTest {
protected:
    Ref<GameObject> ways = Make(R"(
children:
  Floor: {position: [-10, 0], components: {NavSegment: {end: [20, 0]}}}
  Upstairs:
    position: [0, 6]
    children:
      Ladder: {position: [8, -6], components: {NavSegment: {end: [0, 6]}}}
      Floor: {position: [-10, 0], components: {NavSegment: {end: [20, 0]}}}
  Agent:
    position: [-6, 0]
    components:
      RigidBody: {gravityScale: 0}
      CircleCollider: {radius: 0.3}
      NavAgent: {speed: 3, stoppingDistance: 0.5}
)");
    Ref<NavAgent> agent = ways->Find("Agent")->GetComponent<NavAgent>();
};

TEST_F(NavigationTest, TheAgentTakesTheLadderToADestinationUpstairsAndStopsShortOfIt) {
    agent->SetDestination({-4, 6.2F});
    EXPECT_TRUE(IsNear(agent->Plan(), {1, 0}, 1e-4F)) << "along the floor to the ladder's foot";
    ASSERT_TRUE(player.WaitUntil([&] { return agent->Object().Position().Y > 3; }, 8));
    EXPECT_NEAR(agent->Object().Position().X, 8, 0.1F) << "up the ladder";
    ASSERT_TRUE(player.WaitUntil([&] { return agent->Direction() == Vec2{}; }, 8));
    EXPECT_TRUE(IsNear(agent->Object().Position(), {-3.5F, 6}, 0.1F));
    EXPECT_EQ(agent->Object().GetComponent<RigidBody>()->Velocity(), Vec2{});
}

TEST_F(NavigationTest, WaysUnderAnObjectThatIsOffDropOutAndAPlacedAgentGoesOnFromThere) {
    ways->Find("Upstairs")->SetActive(false);
    agent->SetDestination({-4, 6});
    agent->Plan();
    player.Wait(3);
    EXPECT_NEAR(agent->Object().Position().Y, 0, 0.05F) << "no way up: it goes to the nearest point below";

    agent->Object().SetPosition({5, 0});
    agent->SetDestination({-8, 0});
    EXPECT_TRUE(IsNear(agent->Plan(), {-1, 0}, 1e-4F));
    agent->SetMaxSpeed(0);
    player.Wait(0.5);
    EXPECT_NEAR(agent->Object().Position().X, 5, 0.01F);

    agent->SetEnabled(false);
    EXPECT_EQ(agent->Direction(), Vec2{});
}

TEST_F(NavigationTest, AnAgentThatCameDownALadderWalksOnAlongTheFloorBelow) {
    // Come down a ladder to a floor whose way runs on past its foot, it stands nearer the ladder's line than the
    // floor's: stepping off that line must not turn it back to it.
    ways->Find("Upstairs")->SetActive(false);
    Make(R"(
children:
  Storey: {position: [-15, 6], components: {NavSegment: {end: [30, 0]}}}
  Down: {position: [10, 0], components: {NavSegment: {end: [0, 6]}}}
  Up: {position: [-10, 6], components: {NavSegment: {end: [0, 6]}}}
  Ground: {position: [-15, 0], components: {NavSegment: {end: [30, 0]}}}
)");
    ways->Find("Floor")->SetActive(false);
    agent->Object().SetPosition({-9.98F, 6.207F});
    agent->SetDestination({0, 0});
    EXPECT_TRUE(player.WaitUntil([&] { return agent->Object().Position().Y < 3; }, 10)) << "down the far ladder";
}

}  // namespace
}  // namespace tarvelo::engine
