/*
 * Walks paths by distance and checks the points reached, on straight lines, past the ends, along a
 * curve and on paths without any length. Path places its object at 10, 2, so points in the world
 * are the local ones plus that offset.
 */
#include "engine/animation/spline_path.h"

#include "engine/core/game_object.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class SplinePathTest : public EngineTest {
protected:
    Ref<SplinePath> Path(const std::string& points) {
        return Make("position: [10, 2]\ncomponents:\n  SplinePath: {points: " + points + "}")
            ->GetComponent<SplinePath>();
    }
};

TEST_F(SplinePathTest, WalksAStraightLineByDistanceInTheWorld) {
    const Ref<SplinePath> path = Path("[[0, 0], [4, 0], [10, 0]]");
    EXPECT_NEAR(path->Length(), 10, 1e-3);
    for (const float distance : {0.0F, 2.5F, 4.0F, 7.25F, 10.0F}) {
        EXPECT_TRUE(IsNear(path->PointAtDistance(distance), Vec2{10 + distance, 2}, 2e-3F)) << distance;
    }
}

TEST_F(SplinePathTest, ClampsOrWrapsPastTheEnds) {
    const Ref<SplinePath> path = Path("[[0, 0], [10, 0]]");
    struct Case {
        float Distance;
        bool Wrap;
        float X;
    };
    // On a path of length 10, clamping takes -3 to 0 and 13 to 10, while wrapping takes 13 to 3,
    // -3 to 7 and 20 to 0.
    for (const Case& c :
         {Case{-3, false, 0}, Case{13, false, 10}, Case{13, true, 3}, Case{-3, true, 7}, Case{20, true, 0}}) {
        EXPECT_TRUE(IsNear(path->LocalPointAtDistance(c.Distance, c.Wrap), Vec2{c.X, 0}, 2e-3F))
            << c.Distance << (c.Wrap ? " wrapped" : " clamped");
    }
}

TEST_F(SplinePathTest, EqualStepsAreEqualStepsAlongACurve) {
    // A hump, whose steep flanks a walk by the curve's own parameter would rush over.
    const Ref<SplinePath> path = Path("[[0, 0], [2, 0], [3, 3], [4, 0], [8, 0]]");
    const float length = path->Length();
    EXPECT_GT(length, 11);
    constexpr int Steps = 200;
    const float step = length / Steps;
    Vec2 last = path->LocalPointAtDistance(0);
    for (int i = 1; i <= Steps; ++i) {
        const Vec2 next = path->LocalPointAtDistance(step * static_cast<float>(i));
        // Compares the straight distance between neighbouring points with the step along the
        // curve. With 200 steps the two are nearly equal, and 5 percent allows for the bend.
        EXPECT_NEAR((next - last).Length(), step, step * 0.05F) << i;
        last = next;
    }
    EXPECT_TRUE(IsNear(last, Vec2{8, 0}, 1e-3F));
}

TEST_F(SplinePathTest, ASinglePointOrNoneStaysPut) {
    // The lone point 1, 1 lies at 11, 3 in the world; without points the object's own place is the
    // answer.
    EXPECT_TRUE(IsNear(Path("[[1, 1]]")->PointAtDistance(5, true), Vec2{11, 3}));
    EXPECT_TRUE(IsNear(Path("[]")->PointAtDistance(5), Vec2{10, 2}));
}

}  // namespace
}  // namespace tarvelo::engine
