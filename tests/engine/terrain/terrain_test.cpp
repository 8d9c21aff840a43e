/*
 * Checks diggable ground, first as bare geometry and then through the physics world. The shape
 * tests cut polygons out of one slab and compare areas, outlines and the list of changed columns.
 * The digging tests build the same slab as a component, let a frame or a step pass, and then ask
 * rays, overlaps and trigger callbacks what a shovel has left.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/terrain/digable_terrain.h"
#include "engine/terrain/shovel.h"
#include "engine/terrain/terrain_shape.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

// Runs counter-clockwise with its surface at height 0; 20 wide by 2 deep gives the area of 40 that
// the tests start from.
const std::vector<Vec2> Slab{{-10, -2}, {10, -2}, {10, 0}, {-10, 0}};

// Adds half the cross product of each pair of neighbouring corners, the last paired with the
// first. The sum is the ground's area as long as the parts wind counter-clockwise and do not
// overlap.
float AreaOf(const TerrainShape& shape) {
    float area = 0;
    for (int i = 0; i < shape.ColumnCount(); ++i) {
        for (const auto& part : shape.Column(i).ConvexParts) {
            for (std::size_t j = 0; j < part.size(); ++j) area += Cross(part[j], part[(j + 1) % part.size()]) / 2;
        }
    }
    return area;
}

std::vector<Vec2> Square(Vec2 centre, float half) {
    return {centre + Vec2{-half, -half}, centre + Vec2{half, -half}, centre + Vec2{half, half},
            centre + Vec2{-half, half}};
}

TEST(TerrainShape, ASubtractionRemovesItsOverlapAndChangesOnlyTheColumnsItReaches) {
    TerrainShape shape;
    shape.Reset(Slab, 2, 2, 8);
    EXPECT_EQ(shape.ColumnCount(), 10);
    EXPECT_NEAR(AreaOf(shape), 40, 1e-3);
    // Takes what is listed so far, so that the next call answers for the cut alone.
    shape.TakeChanged();

    EXPECT_NEAR(shape.Subtract(Square({1, 0}, 0.5F)), 0.5F, 1e-3);  // half of it is above the ground
    // The cut spans x from 0.5 to 1.5, and column 5 runs from -10 + 5 * 2 = 0 to 2, so no other
    // column is reached.
    EXPECT_EQ(shape.TakeChanged(), (std::vector<int>{5}));
    EXPECT_NEAR(AreaOf(shape), 39.5F, 1e-3);

    EXPECT_EQ(shape.Subtract(Square({0, 5}, 1)), 0);  // in the air
    EXPECT_TRUE(shape.TakeChanged().empty());
}

TEST(TerrainShape, AHoleInsideTheGroundLeavesPiecesWithoutHolesAndTilesThatCoverTheRest) {
    TerrainShape shape;
    shape.Reset(Slab, 4, 1, 8);
    EXPECT_NEAR(shape.Subtract(Square({1, -1}, 0.4F)), 0.64F, 1e-3);

    // With columns 4 wide, column 2 covers x from -2 to 2 and holds the whole cut without it
    // touching an edge.
    const TerrainColumn& column = shape.Column(2);
    ASSERT_EQ(column.Outlines.size(), 2);  // the ground and its hole
    EXPECT_GE(column.Pieces.size(), 2);
    float triangles = 0;
    // The corners lie in one flat list, three to a triangle, with the texture coordinate of each
    // at the same index in Uvs.
    for (std::size_t i = 0; i + 2 < column.Triangles.size(); i += 3) {
        triangles +=
            Cross(column.Triangles[i + 1] - column.Triangles[i], column.Triangles[i + 2] - column.Triangles[i]) / 2;
        for (std::size_t j = i; j < i + 3; ++j) {
            EXPECT_GE(column.Uvs[j].X, -1e-3F);
            EXPECT_LE(column.Uvs[j].X, 1 + 1e-3F);
        }
    }
    EXPECT_NEAR(triangles, 8 - 0.64F, 1e-3);
}

TEST(TerrainShape, AnIslandCutLooseStaysGround) {
    TerrainShape shape;
    // One column as wide as the slab keeps the ground, the hole and the island together in column
    // 0.
    shape.Reset(Slab, 20, 2, 8);
    // A frame around (0, -1), cut as four bars, leaves its middle standing on its own.
    for (const auto& bar : {std::vector<Vec2>{{-1, -1.8F}, {1, -1.8F}, {1, -1.6F}, {-1, -1.6F}},
                            std::vector<Vec2>{{-1, -0.4F}, {1, -0.4F}, {1, -0.2F}, {-1, -0.2F}},
                            std::vector<Vec2>{{-1, -1.6F}, {-0.8F, -1.6F}, {-0.8F, -0.4F}, {-1, -0.4F}},
                            std::vector<Vec2>{{0.8F, -1.6F}, {1, -1.6F}, {1, -0.4F}, {0.8F, -0.4F}}}) {
        shape.Subtract(bar);
    }
    // The level bars take 2 * 0.2 = 0.4 each and the upright ones 0.2 * 1.2 = 0.24 each; the
    // island of 1.6 by 1.2 still counts as ground.
    EXPECT_NEAR(AreaOf(shape), 40 - 2 * 0.4F - 2 * 0.24F, 1e-3);
    EXPECT_EQ(shape.Column(0).Outlines.size(), 3);  // the ground, its hole, and the island in that
}

class DiggingTest : public EngineTest {
protected:
    Ref<DigableTerrain> MakeGround(bool digable = true) {
        return Make(fmt::format("components: {{DigableTerrain: {{points: [[-10, -2], [10, -2], [10, 0], [-10, 0]], "
                                "digable: {}}}}}",
                                digable))
            ->GetComponent<DigableTerrain>();
    }

    Ref<Shovel> MakeShovel(Vec2 position, float radius, int segments = 16) {
        return Make(fmt::format("position: [{}, {}]\ncomponents: {{Shovel: {{radius: {}, segments: {}}}}}", position.X,
                                position.Y, radius, segments))
            ->GetComponent<Shovel>();
    }
};

TEST_F(DiggingTest, TheNextRayAndOverlapSeeTheCrater) {
    MakeGround();
    player.RunFrames(1);
    ASSERT_TRUE(Physics().Raycast({0, 5}, {0, -1}));
    EXPECT_NEAR(Physics().Raycast({0, 5}, {0, -1})->Point.Y, 0, 1e-3);

    EXPECT_TRUE(MakeShovel({0, 0}, 1)->Dig());
    const auto hit = Physics().Raycast({0, 5}, {0, -1});
    ASSERT_TRUE(hit);
    // The 16 corners lie on the circle, so an edge may come as near as cos(180 / 16 degrees) =
    // 0.981 of the radius, which the tolerance allows for.
    EXPECT_NEAR(hit->Point.Y, -1, 0.02F);
    EXPECT_TRUE(Physics().OverlapCircle({3, -1}, 0.1F).size() == 1);  // from inside the ground
    EXPECT_TRUE(Physics().OverlapCircle({0, -0.5F}, 0.1F).empty());
}

TEST_F(DiggingTest, BedrockAndEmptyAirCannotBeDug) {
    MakeGround(false);
    player.RunFrames(1);
    EXPECT_FALSE(MakeShovel({0, 0}, 1)->Dig());
    EXPECT_FALSE(MakeShovel({0, 20}, 1)->Dig());
    EXPECT_NEAR(Physics().Raycast({0, 5}, {0, -1})->Point.Y, 0, 1e-3);
}

TEST_F(DiggingTest, AShovelTakesItsAreaOnce) {
    MakeGround();
    player.RunFrames(1);
    // Four corners give two diagonals of length 1, hence an area of 1 * 1 / 2, and the diamond
    // ends at -0.5, wholly below the surface.
    const Ref<Shovel> shovel = MakeShovel({0, -1}, 0.5F, 4);
    EXPECT_NEAR(shovel->DigArea(), 0.5F, 1e-3);  // a diamond of radius 0.5
    EXPECT_EQ(shovel->DigArea(), 0);
}

class DiggingContacts : public PhysicsFixture {};

TEST_F(DiggingContacts, ADigInsideAHandlerRebuildsTheColumnWithoutANewEnterForTheOldTouch) {
    Make("name: Ground\ncomponents: {DigableTerrain: {points: [[-10, -2], [10, -2], [10, 0], [-10, 0]]}}");
    const Thing shell =
        Place("Shell", {0.5F, -0.5F}, "RigidBody: {type: Kinematic}, CircleCollider: {radius: 0.2, trigger: true}");
    // The shovel reaches no further left than 1.3 and the shell ends at 0.7, so the dig reshapes
    // their column without ending the shell's touch.
    const Ref<Shovel> shovel =
        Make("position: [1.6, -1.6]\ncomponents: {Shovel: {radius: 0.3, segments: 8}}")->GetComponent<Shovel>();
    float dug = 0;
    shell.Probe->Triggered = [&](Collider& /*ground*/) { dug += shovel->DigArea(); };  // in the same column
    Step(3);
    EXPECT_GT(dug, 0.1F);
    // A single enter and no exit: rebuilding the column must not show up as the ground leaving and
    // coming back.
    EXPECT_EQ(shell.Probe->Diary, "+Ground");
    EXPECT_GT(shell.Probe->Stays, 0);
}

}  // namespace
}  // namespace tarvelo::engine
