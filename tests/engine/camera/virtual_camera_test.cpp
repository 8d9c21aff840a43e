/*
 * Steers one real camera through virtual ones and compares what it shows with values worked out by
 * hand. MakeRig builds a virtual camera from content fields, and OnScreen tells at which pixel an
 * object is drawn. Tests let frames pass between a change and a reading, since the camera follows,
 * blends and shakes as frames run.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class Following : public EngineTest {
protected:
    Ref<VirtualCamera> MakeRig(const std::string& fields) {
        return Make("components: {VirtualCamera: {" + fields + "}}")->GetComponent<VirtualCamera>();
    }

    Vec2 OnScreen(Ref<GameObject> object) const { return camera->WorldToScreen(object->DrawnPose().Position); }

    Ref<Camera> camera = Make("components: {Camera: {}}")->GetComponent<Camera>();
};

TEST_F(Following, AFallingBodyCrossesTheScreenWithoutJudderAtAnySpeedOfTime) {
    constexpr float LagGrowth = -1.28F;  // pixels a frame: gravity times the damping's time constant
    const auto rig = MakeRig("framing: {damping: 0.5}");
    for (const float timeScale : {1.0F, 0.25F}) {
        Time().SetScale(timeScale);
        const auto body = Make("components: {RigidBody: {}, CircleCollider: {}}");
        rig->Follow(body);
        // Dividing by the scale gives both runs the same 1.5 seconds of game time, which takes 6
        // real seconds at a scale of 0.25.
        player.Wait(1.5 / timeScale);

        // As it gathers speed its lag grows evenly. A step drawn out of turn would jerk it by several pixels.
        float last = OnScreen(body).Y;
        for (int frame = 0; frame < 60; ++frame) {
            player.RunFrames(1);
            const float now = OnScreen(body).Y;
            const float move = now - std::exchange(last, now);
            // The expected move is -1.28 pixels a frame at full speed and -0.32 at a quarter of
            // it.
            ASSERT_NEAR(move, LagGrowth * timeScale, 0.25F) << "frame " << frame << " at " << timeScale;
        }
        DestroyImmediate(body);
    }
}

TEST_F(Following, StartsOnItsTargetGlidesToTheNextAndStaysWhenThatIsGone) {
    const auto rig = MakeRig("size: 3, framing: {screen: [0.25, 0.75], damping: 1}");
    const auto first = Make("position: [10, 0]");
    rig->Follow(first);
    player.RunFrames(1);
    // A quarter of 1280 pixels and three quarters of 720. The first target is framed at once,
    // without a glide from the origin.
    EXPECT_TRUE(IsNear(OnScreen(first), {320, 540}, 0.1F));

    const auto second = Make("position: [20, 0]");
    rig->Follow(second);
    player.Wait(1);
    // Size 3 shows 6 units over 720 pixels, or 120 pixels a unit, so the 10 units between the
    // targets make 1200 pixels. After one second at a damping of 1, 12 of them are left.
    EXPECT_TRUE(IsNear(OnScreen(second), {320 + 12, 540}, 1)) << "a hundredth of 1200 pixels is left";

    const Vec2 view = camera->Object().Position();
    DestroyImmediate(second);
    player.Wait(1);
    EXPECT_EQ(camera->Object().Position(), view);
}

TEST_F(Following, NoiseShakesThePictureOfTheLiveCameraAndLeavesNoTrace) {
    const auto live = MakeRig("priority: 2, size: 7, noise: {reach: 1}");
    MakeRig("priority: 1, size: 2");
    live->Noise.Amplitude = live->Noise.Frequency = 0.4F;

    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        player.RunFrames(1);
        farthest = std::max(farthest, std::abs(camera->Object().Position().X));
    }
    EXPECT_NEAR(farthest, 0.35F, 0.05F);
    // Size 7 belongs to the rig of priority 2, so the other one, of size 2, has no say.
    EXPECT_EQ(camera->Size(), 7);

    live->Noise.Amplitude = 0;
    player.RunFrames(1);
    // Exactly zero after a single frame: the shake is an offset on top of the rig's own place and
    // does not build up in it.
    EXPECT_EQ(camera->Object().Position(), Vec2{});
}

}  // namespace
}  // namespace tarvelo::engine

namespace tarvelo::engine {
namespace {

TEST_F(Following, APriorityRaisedAtRunTimeBlendsOverTheNewCamerasTimeAndAGroupStaysInView) {
    MakeRig("size: 5, priority: 2");
    const auto group = Make("components: {CameraTargetGroup: {}}");
    const auto near = Make("position: [0, 0]");
    const auto far = Make("position: [30, 0]");
    const auto second = MakeRig("size: 5, priority: 1, blendTime: 1");
    group->GetComponent<CameraTargetGroup>()->AddMember(near, 1, 2);
    group->GetComponent<CameraTargetGroup>()->AddMember(far, 3, 2);
    second->Follow(group);
    player.Wait(1);
    // The rig on the group has the lower priority, so the camera stays with the first one at the
    // origin.
    EXPECT_TRUE(IsNear(camera->Object().Position(), {}, 0.01F));

    second->SetPriority(3);
    player.Wait(0.5);
    const float midway = camera->Object().Position().X;
    EXPECT_GT(midway, 2);
    EXPECT_LT(midway, 20) << "on its way";
    player.Wait(1);
    // The weights are 1 at 0 and 3 at 30, which gives 90 / 4 = 22.5.
    EXPECT_NEAR(group->Position().X, 22.5F, 0.01F) << "the weighted middle";
    EXPECT_NEAR(camera->Object().Position().X, 22.5F, 0.1F);
    const Rect view = camera->View();
    // The near member at 0 with radius 2 reaches to -2, and the far one at 30 to 32. Size 5 alone
    // would show about 8.9 units to either side of 22.5, so the view has to grow until it spans
    // 24.5 to the left.
    EXPECT_LE(view.Min.X, -2 + 0.01F) << "the near member, with its radius, is in view";
    EXPECT_GE(view.Max.X, 32 - 0.01F);
}

}  // namespace
}  // namespace tarvelo::engine
