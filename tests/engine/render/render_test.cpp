#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        WriteContent("square.svg",
                     R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        WriteContent("square.yaml", "components: {SpriteRenderer: {sprite: square}}");
        Make("components: {Camera: {size: 3.6}}");
    }

    Rgba ColorAt(Vec2 worldPoint) {
        const Vec2 pixel = player.ToScreen(worldPoint);
        return player.Screenshot().At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
};

constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Blue{0, 0, 255, 255};

TEST_F(RenderTest, AGroupSortsAsOneAndColoursBreakNoBatch) {
    Make(R"(
children:
  Low:
    components: {SortingGroup: {order: 1}}
    children: {Part: {from: square, scale: 2, components: {SpriteRenderer: {order: 99, color: "#ff0000"}}}}
  High: {from: square, components: {SpriteRenderer: {order: 2, tint: "#0000ff"}}})");

    EXPECT_EQ(ColorAt({0, 0}), Blue);
    EXPECT_EQ(ColorAt({0.8F, 0}), Red);
    EXPECT_EQ(player.Engine().Draw().Batches.size(), 1U);
}

TEST_F(RenderTest, AMaskCutsOnlyItsOwnSprite) {
    Make(R"(
children:
  Hole: {from: square, components: {SpriteRenderer: {enabled: false}}}
  Back: {from: square, scale: 4, components: {SpriteRenderer: {color: "#0000ff"}}}
  Front: {from: square, scale: 4, components: {SpriteRenderer: {color: "#ff0000", mask: /Hole}}})");

    EXPECT_EQ(ColorAt({0, 0}), Red);
    EXPECT_EQ(ColorAt({1, 1}), Blue);
}

TEST_F(RenderTest, ScreenAndWorldAgreeThroughATurnedCamera) {
    const auto camera = Camera::Main();
    camera->Object().SetWorldPose({4, -2}, 30);
    EXPECT_TRUE(IsNear(camera->WorldToScreen({4, -2}), {640, 360}));
    EXPECT_TRUE(IsNear(camera->ScreenToWorld(camera->WorldToScreen({1, 2})), {1, 2}));
}

TEST(Atlas, SpaceComesBack) {
    Atlas atlas;
    for (int round = 0; round < 50; ++round) {
        std::vector<AtlasRegion> regions;
        for (int i = 0; i < 100; ++i) regions.push_back(atlas.Allocate(50 + (i * 7 + round) % 200, 100 + i));
        for (const AtlasRegion& region : regions) {
            ASSERT_EQ(region.Page, 0);
            atlas.Free(region);
        }
    }
}

TEST(Atlas, AnUploadHoldsItsPartOfThePictureAndRepeatsTheEdgesIntoTheMargin) {
    Atlas atlas;
    Pixmap picture(20, 12);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    }
    const AtlasRegion region = atlas.Allocate(picture.Width, picture.Height);

    // The whole picture with its margin, a block inside it, and one that reaches only its right edge.
    for (const PixelRect changed : {PixelRect{0, 0, 20, 12}, PixelRect{9, 3, 2, 2}, PixelRect{17, 9, 3, 3}}) {
        atlas.Write(region, picture, changed);
        const std::vector<AtlasUpload> uploads = atlas.TakeUploads();
        ASSERT_EQ(uploads.size(), 1U);
        const Pixmap block = uploads[0].Paint();
        const int left = uploads[0].X - region.Area.X;
        const int top = uploads[0].Y - region.Area.Y;
        EXPECT_LE(left, changed.X);
        EXPECT_GE(left + block.Width, changed.X + changed.Width);
        for (int y = 0; y < block.Height; ++y) {
            for (int x = 0; x < block.Width; ++x) {
                const Rgba expected =
                    picture.At(std::clamp(left + x, 0, picture.Width - 1), std::clamp(top + y, 0, picture.Height - 1));
                ASSERT_EQ(block.At(x, y), expected) << changed.X << " " << x << " " << y;
            }
        }
    }
}

}  // namespace
}  // namespace tarvelo::engine
