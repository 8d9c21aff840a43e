/*
 * Poses the arm fixture with clips, tracks, blending, triggers, inverse kinematics and bone
 * followers. Each test starts a clip or changes a setting, lets frames or time pass so that the
 * animator can pose the bones, and then reads them back. The expected angles rest on two clips:
 * "raised" holds the upper bone at 80 degrees, while "bent" holds the upper at 0 and the lower at
 * 60.
 */
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/constraints.h"
#include "engine/animation/skeleton/state_animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class SkeletonTest : public EngineTest {
protected:
    Ref<GameObject> arm = Make("from: fixtures/arm");
    Ref<StateAnimator> animator = arm->GetComponent<StateAnimator>();
    Ref<GameObject> upper = animator->FindBone("Upper");
    Ref<GameObject> lower = animator->FindBone("Lower");
    Ref<GameObject> hand = animator->FindBone("Hand");
};

TEST_F(SkeletonTest, FadesBetweenClipsAndLeavesOtherChannelsToCode) {
    animator->Play("raised", {.Fade = 0});
    upper->SetLocalScale({2, 2});
    player.RunFrames(1);
    animator->Play("bent");
    player.Wait(0.25);
    // A quarter of a second is half of the default fade, so the upper bone is midway from 80 to 0
    // and the lower one midway from 0 to 60.
    EXPECT_NEAR(upper->LocalAngle(), 40, 0.1);
    EXPECT_NEAR(lower->LocalAngle(), 30, 0.1);

    player.Wait(0.3);
    EXPECT_EQ(upper->LocalAngle(), 0);
    EXPECT_EQ(upper->LocalScale(), (Vec2{2, 2}));

    animator->Play("raised", {.Track = 1, .Fade = 0});
    player.RunFrames(1);
    EXPECT_EQ(upper->LocalAngle(), 80);
    // The clip on track 1 takes over the upper bone only; the lower one keeps the 60 degrees of
    // the clip beneath.
    EXPECT_EQ(lower->LocalAngle(), 60);
}

TEST_F(SkeletonTest, AFadedTrackLetsTheOneUnderItShowAgainUnlessAClipComesFirst) {
    animator->Play("bent", {.Fade = 0});
    animator->Play("raised", {.Track = 2, .Fade = 0});
    // The fade lasts 0.2 seconds after a delay of 0.1, so it is over at 0.3, well before the
    // second check at 0.45.
    animator->FadeOut(2, 0.2F, 0.1F);
    player.Wait(0.05);
    EXPECT_EQ(upper->LocalAngle(), 80) << "the delay holds it";
    player.Wait(0.4);
    EXPECT_NEAR(upper->LocalAngle(), 0, 0.1);
    EXPECT_FALSE(animator->Current(2));

    animator->Play("raised", {.Track = 2, .Fade = 0});
    animator->FadeOut(2, 0, 0.2F);
    player.Wait(0.1);
    // Comes at 0.1 seconds, while the fade still waits for its delay of 0.2 to pass.
    animator->Play("raised", {.Track = 2, .Fade = 0});
    player.Wait(0.4);
    EXPECT_EQ(upper->LocalAngle(), 80) << "a new clip calls the fade off";

    animator->FadeOut(2);
    player.RunFrames(2);
    EXPECT_NEAR(upper->LocalAngle(), 0, 0.1) << "at once";
}

TEST_F(SkeletonTest, BlendsOnAPlane) {
    animator->Play("mixed", {.Fade = 0});
    // Each pair holds a place on the plane and the angles expected there, the upper bone's in X
    // and the lower bone's in Y.
    for (const auto& [place, angles] :
         {std::pair<Vec2, Vec2>{{0, 0}, {0, 0}}, {{0.5F, 0}, {40, 0}}, {{0, 5}, {0, 60}}}) {
        animator->SetBlend(place);
        player.RunFrames(1);
        EXPECT_TRUE(IsNear({upper->LocalAngle(), lower->LocalAngle()}, angles, 12));
    }
}

TEST_F(SkeletonTest, ALoopCompletesOnEachPassAndAReplacedEntryNever) {
    int completions = 0;
    animator->Play("raised")->Completed.Subscribe(arm.Get(), [&] { ++completions; });
    player.Wait(2.9);
    animator->Play("bent");
    player.Wait(2);
    // Both passes fall within the first 2.9 seconds; the two seconds after the replacement must
    // add none.
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonTest, ATriggerPlaysAStateOnceAndItsPictureGoesBack) {
    std::string states;
    animator->StateEntered.Subscribe(arm.Get(), [&](const std::string& state) { states += state + " "; });
    animator->SetTrigger("greet");
    player.Wait(0.2);
    EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->Sprite().Name(), "gem");
    player.Wait(2);
    // The first "rest" is the initial state, entered only after the subscription above; the second
    // is the return once "wave" has ended.
    EXPECT_EQ(states, "rest wave rest ");
    EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->Sprite().Name(), "coin");
}

TEST_F(SkeletonTest, ALimbReachesItsTargetAlsoInAMirror) {
    const auto ik = arm->GetComponent<TwoBoneIk>();
    ik->SetWeight(1);
    for (const float facing : {1.0F, -1.0F}) {
        arm->SetLocalScale({facing, 1});
        player.RunFrames(1);
        EXPECT_TRUE(IsNear(hand->Position(), {1.2F * facing, 0.4F}));
        // The difference from zero has a sign, so this checks that the joint bends the same way in
        // the mirror as out of it.
        EXPECT_GT(DeltaAngle(0, lower->LocalAngle()), 0);
    }

    ik->SetWeight(0.5F);
    player.RunFrames(1);
    const Vec2 halfWay = hand->Position();
    // At half weight the hand must hold still. If each frame solved from the pose of the last one
    // instead of from the clip's, the hand would creep on towards the target.
    player.Wait(1);
    EXPECT_TRUE(IsNear(hand->Position(), halfWay));
}

TEST_F(SkeletonTest, CodeReadsABoneAfterTheClipsOrOverridesThem) {
    const Ref<GameObject> marker = CreateObject("Marker");
    const auto follower = marker->AddComponent<BoneFollower>();
    follower->SetBone(hand);
    const Ref<GameObject> grip = CreateObject("Grip");
    const auto overriding = grip->AddComponent<BoneFollower>();
    overriding->SetBone(lower);
    overriding->SetMode(BoneFollowing::Override);
    grip->SetWorldPose({3, 1}, 45);

    animator->Play("bent", {.Fade = 0});
    player.RunFrames(1);
    EXPECT_TRUE(IsNear(lower->Position(), {3, 1}));
    EXPECT_NEAR(lower->Angle(), 45, 0.01);
    // The marker has to match the hand as it stands after both the clip and the override of this
    // frame, not as it was a frame earlier.
    EXPECT_TRUE(IsNear(marker->Position(), hand->Position()));
    EXPECT_NEAR(DeltaAngle(marker->Angle(), hand->Angle()), 0, 0.01);

    // Once the overriding object is off, the bone falls back to the 60 degrees of "bent".
    grip->SetActive(false);
    player.RunFrames(1);
    EXPECT_NEAR(lower->LocalAngle(), 60, 0.1);
}

}  // namespace
}  // namespace tarvelo::engine
