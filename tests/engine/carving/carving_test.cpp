/*
 * Follows a mark from StampAll to what it leaves behind: changed texels, the share of alpha left,
 * reports to listeners, texture uploads, loose pieces and shards. Most tests make a grey square,
 * press marks on it and read texels back by their place in the uncut picture. StampAll finds the
 * sprites under a mark by itself, so the sprites in the world are shared state, and the loops over
 * poses and angles destroy theirs before the next round. Pieces come off as frames run and uploads
 * happen as a frame is drawn, so those tests run or draw frames before they look.
 */
#include "engine/carving/carving.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <thread>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/fracturer.h"
#include "engine/carving/mass_calculator.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

constexpr Rgba Grey{128, 128, 128, 255};

/// A grey square, one unit wide, serves as both the picture and the stamp.
class CarvingTest : public EngineTest {
protected:
    CarvingTest() {
        WriteContent("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
                                      <rect width="100" height="100" fill="#808080"/></svg>)");
    }

    Ref<CarvableSprite> MakeSquare(const std::string& more = "") {
        // The extra components are spliced into the same braces, so they come without braces of
        // their own; with none, the comma left at the end is still valid YAML.
        return Make("components: {CarvableSprite: {sprite: square}, " + more + "}")->GetComponent<CarvableSprite>();
    }

    static StampMark Mark(Vec2 position, Vec2 size, StampPaint paint = StampPaint::Cut, Color color = {}) {
        return {paint, position, size, 0, Sprite::Load("square"), color};
    }

    /// At a point of the uncut picture, between -0.5 and 0.5.
    static Rgba TexelAt(Ref<CarvableSprite> sprite, Vec2 point) {
        const Pixmap& pixels = sprite->OwnPixels().Pixels();
        // The square is 200 texels a side and rows count downwards, so Y is turned over: {0.3,
        // 0.2} reads column 160, row 60. An X of 0.5 would give column 200, one past the last.
        return pixels.At(static_cast<int>((0.5F + point.X) * 200), static_cast<int>((0.5F - point.Y) * 200));
    }

    Tracked listener;
};

TEST_F(CarvingTest, ACutLandsWhereItIsPressedHoweverTheSpriteLies) {
    const struct {
        float Angle;
        Vec2 Scale;
        bool FlipX;
    } cases[] = {{0, {1, 1}, false}, {0, {-1, 1}, false}, {70, {-2, 2}, false}, {200, {1, 1}, true}};
    // Off both axes, so a mark that landed on the mirrored side would show.
    const Vec2 spot{0.3F, 0.2F};

    for (const auto& [angle, scale, flipX] : cases) {
        const auto sprite = MakeSquare();
        sprite->Object().SetWorldPose({4, -2}, angle);
        sprite->Object().SetLocalScale(scale);
        sprite->SetFlipX(flipX);

        // The flip is applied to the spot before the object's own pose. The mark grows with the
        // scale, so it takes 0.2 by 0.2 of the picture in each case: 0.04 of the area, which
        // leaves 0.96.
        StampAll(Mark(sprite->Object().ToWorld(spot * sprite->FlipScale()), Abs(scale) * 0.2F));

        EXPECT_EQ(TexelAt(sprite, spot).A, 0) << angle;
        EXPECT_EQ(TexelAt(sprite, {-spot.X, spot.Y}), Grey) << angle;
        EXPECT_NEAR(sprite->AlphaRatio(), 0.96F, 0.003F) << angle;
        DestroyImmediate(sprite->Object());
    }
    EXPECT_EQ(TexelAt(MakeSquare(), spot), Grey) << "copies share no wounds";
}

TEST_F(CarvingTest, EveryOverlapIsReportedButNoMissOrSparedSprite) {
    const auto sprite = MakeSquare();
    int reports = 0;
    sprite->Modified.Subscribe(&listener, [&] { ++reports; });

    StampAll(Mark({}, {0.2F, 0.2F}));
    // Lies wholly within the hole that the first mark cut, yet is reported: Modified tells of an
    // overlap, not of a change.
    StampAll(Mark({}, {0.1F, 0.1F}));
    EXPECT_EQ(reports, 2);

    const Ref<GameObject> spared[] = {nullptr, sprite->Object()};
    // Four ways to miss: beside the square, whose edge is at 0.5 while the mark starts at 0.9;
    // with no width; on another layer; and with the sprite on the spared list, where the null
    // entry does no harm.
    StampAll(Mark({1, 0}, {0.2F, 0.2F}));
    StampAll(Mark({}, {0, 1}));
    StampAll(Mark({}, {1, 1}), LayerMask::Of({4}));
    StampAll(Mark({}, {1, 1}), LayerMask::All(), spared);
    EXPECT_EQ(reports, 2);
}

TEST_F(CarvingTest, PaintsRecolourAndHealingRestores) {
    const auto sprite = MakeSquare();
    StampAll(Mark({}, {1, 1}, StampPaint::Subtract, {1, 0, 0}));
    EXPECT_EQ(TexelAt(sprite, {}), (Rgba{0, 128, 128, 255}));
    StampAll(Mark({}, {1, 1}, StampPaint::SubtractInvColor, {0, 0, 1}));
    EXPECT_EQ(TexelAt(sprite, {}).G, 0);
    EXPECT_GT(TexelAt(sprite, {}).B, 128);
    EXPECT_EQ(sprite->AlphaRatio(), 1);

    StampAll(Mark({}, {2, 2}, StampPaint::Heal));
    StampAll(Mark({}, {0.2F, 0.2F}, StampPaint::CutMinRGB, {1, 0, 0}));
    EXPECT_EQ(TexelAt(sprite, {}).A, 0);
    // The hole ends 0.1 from the centre, and 0.12 lies in the rim around it. There each channel
    // has the smaller of texel and colour: 128 against 255, then 128 against 0 twice.
    EXPECT_EQ(TexelAt(sprite, {0.12F, 0}), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(TexelAt(sprite, {0.2F, 0}), Grey);
}

TEST_F(CarvingTest, ATurnedMarkReachesEveryTexelUnderItAndItsRim) {
    constexpr float Half = 0.15F;
    constexpr float RimMiddle = Half + 0.02F;
    // Besides plain angles there are some a hair off 0 and 270, where a sine or cosine is nearly
    // but not quite zero.
    for (const float angle : {0.0F, 1e-5F, 0.3F, 30.0F, 45.0F, 90.0F, 137.0F, 180.0F, 269.999F, 315.0F}) {
        const auto sprite = MakeSquare();
        StampMark mark = Mark({}, {2 * Half, 2 * Half}, StampPaint::CutMinRGB, {1, 0, 0});
        mark.Angle = angle;
        StampAll(mark);

        const Vec2 axis = Vec2::FromAngle(angle);
        const auto at = [&](float along, float across) { return Vec2{along, across}.TurnedBy(axis); };
        // In the mark's own axes, 0.8 of the half side is inside the hole and 1.6 is past both
        // hole and rim. The outer points are 0.34 from the centre, so they stay on the picture at
        // any angle.
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            EXPECT_EQ(TexelAt(sprite, at(corner.X * Half * 0.8F, corner.Y * Half * 0.8F)).A, 0) << angle;
            EXPECT_EQ(TexelAt(sprite, at(corner.X * RimMiddle, 0)), (Rgba{128, 0, 0, 255})) << angle;
            EXPECT_EQ(TexelAt(sprite, at(corner.X * Half * 1.6F, corner.Y * Half * 1.6F)), Grey) << angle;
        }
        EXPECT_NEAR(sprite->AlphaRatio(), 1 - 4 * Half * Half, 0.003F) << angle;
        DestroyImmediate(sprite->Object());
    }
}

TEST_F(CarvingTest, PressingEightTexelsAtOnceLeavesWhatFourAtOnceLeave) {
    // A blot of many strengths as the shape, and a picture of every alpha, gaps and faint texels included.
    WriteContent("blot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="37" height="29">
                                <circle cx="18" cy="14" r="13" fill="#000" fill-opacity="0.6"/>
                                <rect x="3" y="9" width="31" height="6" fill="#000"/>
                                <circle cx="25" cy="8" r="5" fill="#000" fill-opacity="0.15"/></svg>)");
    std::mt19937 random(7);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random()); };
    Pixmap picture(97, 83);
    for (Rgba& texel : picture.Pixels) {
        const std::uint8_t alpha = byte();
        // Colour never exceeds alpha, as premultiplied texels demand: with an alpha of 10 a
        // channel is 0 to 10.
        const auto channel = [&] { return static_cast<std::uint8_t>(alpha == 0 ? 0 : random() % (alpha + 1)); };
        texel = {channel(), channel(), channel(), alpha};
    }
    const Affine toWorld = Pose::From({0.1F, -0.2F}, 17, {0.011F, -0.013F}).Matrix();
    const auto at = [&](float from, float to) { return std::uniform_real_distribution(from, to)(random); };

    Carving eights(picture);
    Carving fours(picture);
    for (int round = 0; round < 300; ++round) {
        const StampPaint paint = round % 2 == 0 ? StampPaint::CutMinRGB : StampPaint::SubtractInvColor;
        // Centres reach ten texels past each edge of the 97 by 83 picture, so that marks can also
        // hang over the border.
        const StampMark mark{paint,
                             toWorld.Point({at(-10, 107), at(-10, 93)}),
                             {at(0.02F, 1.2F), at(0.02F, 1.2F)},
                             at(0, 360),
                             Sprite::Load("blot"),
                             {at(0, 1), at(0, 1), at(0, 1), at(0.05F, 1)}};
        // The switch is static and holds for both carvings, so it is set before each press and
        // turned back on after the loop for later tests.
        Carving::AllowEightAtOnce(true);
        const PixelRect area = eights.Press(mark, toWorld);
        Carving::AllowEightAtOnce(false);
        fours.Press(mark, toWorld);
        ASSERT_EQ(eights.Pixels().Pixels, fours.Pixels().Pixels) << "mark " << round << ", " << area.Width << " wide";
        ASSERT_EQ(eights.SolidCount(), fours.SolidCount()) << "mark " << round;
    }
    Carving::AllowEightAtOnce(true);
    // Shows that the marks cut away more than half of the solid texels, so the equality above is
    // not that of two untouched pictures.
    EXPECT_LT(eights.SolidCount(), Carving(picture).SolidCount() / 2);
}

TEST_F(CarvingTest, APictureThatCanBeWoundedIsRasterisedAsItsFileLoads) {
    WriteContent("plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
                                 <rect width="100" height="100" fill="#808080"/></svg>)");
    WriteContent("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="100">
                                <circle cx="30" cy="50" r="25" fill="#c04020"/></svg>)");
    WriteContent("carved.yaml",
                 "components: {SpriteRenderer: {sprite: plain}}\n"
                 "children:\n"
                 "  Skin: {active: false, components: {CarvableSprite: {sprite: square}}}\n"
                 "  Flesh: {components: {CarvableSprite: {sprite: disc}}}\n"
                 "  Bone: {components: {CarvableSprite: {sprite: square}}}");
    PrototypeAt("carved");
    EXPECT_EQ(Sprites().Load("plain").Pixels.Width, 0) << "a picture that no mark can reach is only drawn";
    // The file's pictures are rasterised side by side, each as it would be alone, even under an inactive object.
    for (const std::string picture : {"square", "disc"}) {
        const SpriteData& data = Sprites().Load(picture);
        const Pixmap alone = Pixmap::FromSvg(data.File, data.TexelWidth, data.TexelHeight);
        EXPECT_EQ(data.Pixels.Width, alone.Width) << picture;
        EXPECT_TRUE(data.Pixels.Pixels == alone.Pixels) << picture;
    }
}

TEST_F(CarvingTest, APreparedFileIsReadAndRasterisedAsideWhileTheFramesGoOn) {
    const std::string ring = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
                                <circle cx="40" cy="20" r="15" fill="none" stroke="#2040c0" stroke-width="6"/></svg>)";
    const std::string disc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="100">
                                <circle cx="30" cy="50" r="25" fill="#c04020"/></svg>)";
    WriteContent("ring.svg", ring);
    WriteContent("disc.svg", disc);
    WriteContent("flesh.yaml", "components: {CarvableSprite: {sprite: disc}}");
    WriteContent("prepared.yaml",
                 "components: {CarvableSprite: {sprite: ring}}\n"
                 "children:\n"
                 "  Flesh: {from: flesh}\n"
                 "  Bone: {components: {CarvableSprite: {sprite: square}}}");
    std::map<std::string, Pixmap> alone;
    for (const std::string picture : {"ring", "disc", "square"}) {
        const SpriteData& data = Sprites().Load(picture);
        alone[picture] = Pixmap::FromSvg(data.File, data.TexelWidth, data.TexelHeight);
    }

    const Template<> file("prepared");
    file.Prepare();
    for (const std::string picture : {"ring", "disc", "square"}) {
        EXPECT_EQ(Sprites().Load(picture).Pixels.Width, 0) << picture << " is not waited for as the file is prepared";
    }
    for (int frame = 0; frame < 200; ++frame) {
        player.RunFrames(1);
        // Frames alone could pass too quickly for the work beside them; the sleeps give it at
        // least 200 milliseconds of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Read and rasterised by now: what the files say from here on is not read again.
    WriteContent("prepared.yaml", "[");
    WriteContent("flesh.yaml", "[");
    WriteContent("ring.svg", "<svg");
    WriteContent("disc.svg", "<svg");

    // The overwritten files no longer parse, so objects and pixels can only come from what was
    // prepared.
    Instantiate(file);
    for (const std::string picture : {"ring", "disc", "square"}) {
        const SpriteData& data = Sprites().Load(picture);
        EXPECT_EQ(data.Pixels.Width, alone[picture].Width) << picture;
        EXPECT_TRUE(data.Pixels.Pixels == alone[picture].Pixels) << picture;
    }
}

TEST_F(CarvingTest, MarksUploadOnlyTheirRectangleOnceAFrame) {
    CreateObject("Camera")->AddComponent<Camera>();
    MakeSquare();
    StampAll(Mark({-0.3F, 0}, {0.1F, 0.1F}));
    player.Engine().Draw();
    Textures().TakeUploads();

    StampAll(Mark({0.2F, 0.2F}, {0.1F, 0.1F}));
    StampAll(Mark({0.25F, 0.2F}, {0.1F, 0.1F}));
    player.Engine().Draw();
    player.Engine().Draw();

    const auto uploads = Textures().TakeUploads();
    ASSERT_EQ(uploads.size(), 1U);
    // The two marks cover X from 0.15 to 0.3 and Y from 0.15 to 0.25, which is 30 by 20 texels.
    // The limit leaves room for a margin but is far below the 40000 texels of the whole square.
    EXPECT_LE(uploads[0].Paint().Pixels.size(), 48U * 40);
}

TEST_F(CarvingTest, WhatIsCutLooseComesOffAndTheLargestIslandStays) {
    const auto sprite = MakeSquare("Splitter: {}");
    std::vector<Ref<CarvableSprite>> pieces;
    sprite->Split.Subscribe(&listener, [&](CarvableSprite& piece) { pieces.emplace_back(piece); });

    // Reaches from the top down to -0.2, so the two sides still hang together below it and nothing
    // comes off. The second mark opens the rest of the slit, from X 0.2 to 0.3.
    StampAll(Mark({0.25F, 0.3F}, {0.1F, 1}));
    player.RunFrames(2);
    EXPECT_TRUE(pieces.empty());

    StampAll(Mark({0.25F, -0.3F}, {0.1F, 1}));
    player.RunFrames(2);
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_NEAR(sprite->AlphaRatio(), 0.7F, 0.01F);
    // The piece is 0.2 wide and measured against the whole square, so its ratio is 0.2 and not 1.
    EXPECT_NEAR(pieces[0]->AlphaRatio(), 0.2F, 0.01F);
    EXPECT_TRUE(IsNear(pieces[0]->Object().GetComponent<Collider>()->Bounds().Centre(), {0.4F, 0}, 0.03F));
    EXPECT_FALSE(sprite->Object().GetComponent<Collider>());
}

TEST_F(CarvingTest, ShardsAddUpToTheWholeAndGiveTheirAtlasSpaceBack) {
    CreateObject("Camera")->AddComponent<Camera>();
    const auto sprite = MakeSquare(
        "RigidBody: {mass: 10}, BoxCollider: {}, MassCalculator: {}, Fracturer: {minPoints: 4, maxPoints: 4}");
    player.Engine().Draw();
    const int regions = Textures().RegionCount();

    ASSERT_TRUE(sprite->Object().GetComponent<Fracturer>()->TryFracture());
    player.Engine().Draw();
    EXPECT_EQ(Textures().RegionCount(), regions + 4);

    float mass = 0;
    for (const auto& shard : Objects().FindAll<CarvableSprite>()) {
        // The mass is worked out on demand here, before it is read; the shares must add up to the
        // 10 of the whole.
        shard->Object().GetComponent<MassCalculator>()->UpdateMass();
        mass += shard->Object().GetComponent<RigidBody>()->Mass();
        EXPECT_FALSE(shard->Object().GetComponent<BoxCollider>()->IsEnabled());
        EXPECT_TRUE(IsNear(shard->Object().GetComponent<PolygonCollider>()->Bounds().Centre(), shard->Centre(), 0.06F));
        DestroyImmediate(shard->Object());
    }
    EXPECT_NEAR(mass, 10, 0.01F);
    EXPECT_EQ(Textures().RegionCount(), regions);
}

TEST_F(CarvingTest, NothingIsLeftToFractureOfASpriteThatIsCutAway) {
    const auto sprite = MakeSquare("Fracturer: {}, Splitter: {}");
    StampAll(Mark({}, {2, 2}));
    player.RunFrames(2);

    EXPECT_EQ(sprite->AlphaRatio(), 0);
    // With no solid texel left it refuses, and the emptied sprite itself stays in the world as the
    // one that is counted.
    EXPECT_FALSE(sprite->Object().GetComponent<Fracturer>()->TryFracture());
    EXPECT_EQ(Count<CarvableSprite>(), 1);
}

}  // namespace
}  // namespace tarvelo::engine
