/*
 * Checks drawing from scene to pixel and from picture to atlas. The RenderTest cases build objects
 * from short texts, let the engine draw them and look either at a pixel of the screenshot or at
 * the vertices of the DrawList, where one sprite takes six. Two tests compare a drawing that may
 * reuse earlier work with one worked out afresh, down to the bit. The plain tests at the end drive
 * DrawingMemo and Atlas directly, without an engine.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <numeric>
#include <span>

#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing_memo.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

using ::testing::AllOf;
using ::testing::Gt;
using ::testing::Le;

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        WriteContent("square.svg",
                     R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        WriteContent("square.yaml", "components: {SpriteRenderer: {sprite: square}}");
        // The camera shows 7.2 units on the 720 pixels of the screen's height, 100 pixels to a
        // unit, and the square is one unit wide.
        Make("components: {Camera: {size: 3.6}}");
    }

    // Each call takes a new screenshot and reads one pixel, with the fraction cut off, so the
    // point has to lie on the screen and well away from an edge where colours may blend.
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

    // High covers the middle: Part's 99 counts only inside Low, whose own order is 1, below High's
    // 2. At 0.8 only Part is left, as it reaches to 1 and High to 0.5.
    EXPECT_EQ(ColorAt({0, 0}), Blue);
    EXPECT_EQ(ColorAt({0.8F, 0}), Red);
    EXPECT_EQ(player.Engine().Draw().Batches.size(), 1U);
}

TEST_F(RenderTest, WhatLiesUnderACanvasIsDrawnByTheCanvasAlone) {
    Make(R"(
from: shell/ui/world-canvas
scale: 0.01
children:
  Picture: {components: {RectTransform: {size: [100, 100]}, Image: {color: "#ff0000"}}}
  Figure: {from: square, position: [150, 0], scale: 100}
)");
    // Two quads of six vertices, one for Picture and one for Figure. Were Figure also drawn as a
    // sprite of the world, there would be 18.
    EXPECT_EQ(player.Engine().Draw().Vertices.size(), 12U);
    EXPECT_EQ(ColorAt({0, 0}), Red);
    EXPECT_EQ(ColorAt({1.5F, 0}), (Rgba{255, 255, 255, 255}));
}

TEST_F(RenderTest, AMaskCutsOnlyItsOwnSprite) {
    Make(R"(
children:
  Hole: {from: square, components: {SpriteRenderer: {enabled: false}}}
  Back: {from: square, scale: 4, components: {SpriteRenderer: {color: "#0000ff"}}}
  Front: {from: square, scale: 4, components: {SpriteRenderer: {color: "#ff0000", mask: /Hole}}})");

    // Hole draws nothing itself, yet still gives the mask its shape, 0.5 to each side of the
    // middle.
    EXPECT_EQ(ColorAt({0, 0}), Red);
    EXPECT_EQ(ColorAt({1, 1}), Blue);
}

TEST_F(RenderTest, ATiledSpriteLaysItsTopBorderOnceAndRepeatsWhatLiesUnderIt) {
    WriteContent("turf.svg", R"(<svg width="100" height="100" data-border="0 20 0 0">
<rect width="100" height="100" fill="#f00"/><rect width="100" height="20" fill="#00f"/></svg>)");
    // Three units high, the sprite spans 1.5 to -1.5. The border takes 1.5 to 1.3, and the 80
    // pixels under it repeat every 0.8, so the next repeat starts at 0.5. A whole tile there would
    // show blue from 0.5 to 0.3.
    Make("components: {SpriteRenderer: {sprite: turf, mode: Tiled, size: [1, 3]}}");

    EXPECT_EQ(ColorAt({0, 1.4F}), Blue) << "the border along the top";
    EXPECT_EQ(ColorAt({0, 1.0F}), Red);
    EXPECT_EQ(ColorAt({0, 0.4F}), Red) << "where a whole second tile would start with its border";
    EXPECT_EQ(ColorAt({0, -0.4F}), Red);
    EXPECT_EQ(ColorAt({0, -1.4F}), Red);
}

TEST_F(RenderTest, ScreenAndWorldAgreeThroughATurnedCamera) {
    const auto camera = Camera::Main();
    camera->Object().SetWorldPose({4, -2}, 30);
    // The camera's own place falls on the middle of the 1280 by 720 screen whatever its angle; the
    // round trip in the next line brings in the turn.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({4, -2}), {640, 360}));
    EXPECT_TRUE(IsNear(camera->ScreenToWorld(camera->WorldToScreen({1, 2})), {1, 2}));
}

// Compares bit by bit, not by value: 0.0 and -0.0 differ, and padding inside a Vertex would be
// compared too.
bool SameBits(std::span<const DrawList::Vertex> a, std::span<const DrawList::Vertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

TEST_F(RenderTest, AStillSpriteIsDrawnAgainOnlyUntilSomethingThatShapesItChanges) {
    WriteContent("bar.svg", R"(<svg width="50" height="100"><rect width="50" height="100" fill="#f00"/></svg>)");
    const auto sprite = [](GameObject& object) { return object.GetComponent<SpriteRenderer>(); };
    const std::vector<std::pair<std::string, std::function<void(GameObject&)>>> changes{
        {"colour",
         [&](GameObject& still) {
             sprite(still)->SetColor(Color{1, 0, 0, 1});
         }},
        {"alpha", [&](GameObject& still) { sprite(still)->SetAlpha(0.5F); }},
        {"tint",
         [&](GameObject& still) {
             sprite(still)->SetTint(Color{0, 1, 0, 1});
         }},
        {"dark point",
         [&](GameObject& still) {
             sprite(still)->SetDarkPoint(Color{0, 0, 1, 1});
         }},
        {"sprite", [&](GameObject& still) { sprite(still)->SetSprite(Sprite::Load("bar")); }},
        {"size",
         [&](GameObject& still) {
             sprite(still)->SetSize({2, 1});
         }},
        {"flip", [&](GameObject& still) { sprite(still)->SetFlipY(true); }},
        {"place",
         [](GameObject& still) {
             still.SetPosition({0.5F, 0.25F});
         }},
        {"turn", [](GameObject& still) { still.SetAngle(30); }},
        {"scale",
         [](GameObject& still) {
             still.SetLocalScale({2, 1});
         }},
        {"parent",
         [](GameObject& still) {
             still.Parent()->SetPosition({-1, 0});
         }},
        {"camera",
         [](GameObject&) {
             // The camera stays moved for the round that follows, which does not disturb it, as
             // each round takes its own drawing before the change.
             Camera::Main()->Object().SetPosition({0.3F, 0});
         }},
        {"zoom", [](GameObject&) { Camera::Main()->SetSize(5); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Ref<GameObject> root = Make("children: {Still: {from: square, position: [0.2, 0.1]}}");
        GameObject& still = root->Child(0);
        sprite(still)->SetFlipX(true);  // mirrored, so that a flip of the other axis shows in its vertices
        // Repeated drawings of an unchanged sprite give the engine time to start reusing its
        // vertices; otherwise the change below would be drawn afresh in any case and prove
        // nothing.
        for (int frame = 0; frame < 4; ++frame) player.Engine().Draw();
        const std::vector<DrawList::Vertex> before = player.Engine().Draw().Vertices;

        change(still);
        const std::vector<DrawList::Vertex> after = player.Engine().Draw().Vertices;
        EXPECT_FALSE(SameBits(before, after));

        // A copy has never been drawn: what it draws is worked out afresh.
        Instantiate(still, root);
        const std::span<const DrawList::Vertex> both = player.Engine().Draw().Vertices;
        // Checked before the halves are taken, since first and last need that many vertices. The
        // copy has the same parent and pose as the original, so both halves must match, whichever
        // is drawn first.
        ASSERT_EQ(both.size(), 2 * after.size());
        EXPECT_TRUE(SameBits(both.first(after.size()), after));
        EXPECT_TRUE(SameBits(both.last(after.size()), after));
        DestroyImmediate(root);
    }
}

TEST_F(RenderTest, TheOrderOfDrawingFollowsEveryChangeOfPlace) {
    constexpr int Count = 60;
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int i = 0; i < Count; ++i) {
        // A tenth of a unit apart: ten pixels on the screen.
        sprites.push_back(
            Make(fmt::format("{{from: square, position: [{}, 0]}}", i * 0.1F))->GetComponent<SpriteRenderer>());
    }
    // A few that move, all of them reversed, and a few again.
    const std::vector<std::function<int(int)>> orders{
        [](int) { return 0; },
        [](int i) { return i % 10 == 3 ? 1 : 0; },
        [](int i) { return i % 10 == 3 ? -1 : 0; },
        [](int i) { return Count - i; },
        [](int i) { return (Count - i) / 2 + (i == 7 ? 50 : 0); },
    };
    // The sprites live on through all rounds, so each order is reached from the one before it, not
    // from nothing.
    for (std::size_t round = 0; round < orders.size(); ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < Count; ++i) sprites[i]->SetSortingOrder(orders[round](i));
        const DrawList& list = player.Engine().Draw();
        ASSERT_EQ(list.Vertices.size(), 6U * Count);

        std::vector<int> drawn;
        for (std::size_t k = 0; k < list.Vertices.size(); k += 6) {
            // The first of each six vertices is taken as the same corner of its sprite, so
            // differences are distances between sprites in pixels, relative to the first one
            // drawn.
            drawn.push_back(static_cast<int>(std::lround((list.Vertices[k].Position.X - list.Vertices[0].Position.X))));
        }
        const int left = *std::ranges::min_element(drawn);
        // Counted from the leftmost sprite at 10 pixels a step, the distance becomes the sprite's
        // index: if sprite 3 is drawn first, it is at 0 and sprite 0 at -30, so left is -30 and
        // they come out as 3 and 0.
        for (int& at : drawn) at = (at - left) / 10;
        std::vector<int> expected(Count);
        std::iota(expected.begin(), expected.end(), 0);
        // Stable, because equal orders keep the order of creation. In the last round sprites 1 and
        // 2 both get 29 and stay in that order, while sprite 7 gets 26 + 50 = 76 and comes last.
        std::ranges::stable_sort(expected, {}, [&](int i) { return orders[round](i); });
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(RenderTest, GroupsKeepTheirPartsTogetherWhereverTheirPlacesMove) {
    // The red part of each colour numbers the sprite, 1 to 6, so that the drawing order can be
    // read from the vertices.
    const Ref<GameObject> root = Make(R"(
children:
  A:
    components: {SortingGroup: {}}
    children:
      Inner:
        components: {SortingGroup: {}}
        children:
          P1: {from: square, components: {SpriteRenderer: {color: "#010000"}}}
          P2: {from: square, components: {SpriteRenderer: {color: "#020000", order: 1}}}
      P3: {from: square, components: {SpriteRenderer: {color: "#030000", order: 5}}}
  B:
    components: {SortingGroup: {order: 1}}
    children:
      Inner:
        components: {SortingGroup: {}}
        children: {P4: {from: square, components: {SpriteRenderer: {color: "#040000"}}}}
      P5: {from: square, components: {SpriteRenderer: {color: "#050000", order: 5}}}
  Loose: {from: square, components: {SpriteRenderer: {color: "#060000", order: 3}}})");
    const auto group = [&](const char* path) { return root->Find(path)->GetComponent<SortingGroup>(); };
    const auto part = [&](const char* path) { return root->Find(path)->GetComponent<SpriteRenderer>(); };

    // The parts of the two groups take turns in the order of enlisting, and A's come first and last.
    const std::array turns{"A/Inner/P1", "B/Inner/P4", "A/Inner/P2", "B/P5", "Loose", "A/P3"};
    for (const char* path : turns) part(path)->SetEnabled(false);
    for (const char* path : turns) part(path)->SetEnabled(true);

    struct Round {
        int A, AInner, B, BInner;
        std::vector<int> Drawn;
    };
    // The first four numbers are the orders of A, A/Inner, B and B/Inner; Loose stays at 3. In the
    // third round Loose comes before B at 5 and A at 7, and in A the 9 of Inner puts P3, at 5,
    // before P1 and P2: 6, 4, 5, 3, 1, 2.
    const std::vector<Round> rounds{
        {0, 0, 5, 0, {1, 2, 3, 6, 4, 5}}, {7, 0, 5, 0, {6, 4, 5, 1, 2, 3}}, {7, 9, 5, 0, {6, 4, 5, 3, 1, 2}},
        {0, 9, 5, 9, {3, 1, 2, 6, 5, 4}}, {4, 0, 2, 9, {5, 4, 6, 1, 2, 3}},
    };
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        SCOPED_TRACE(round);
        const Round& places = rounds[round];
        group("A")->SetSortingOrder(places.A);
        group("A/Inner")->SetSortingOrder(places.AInner);
        group("B")->SetSortingOrder(places.B);
        group("B/Inner")->SetSortingOrder(places.BInner);
        const DrawList& list = player.Engine().Draw();
        std::vector<int> drawn;
        for (std::size_t k = 0; k < list.Vertices.size(); k += 6) drawn.push_back(list.Vertices[k].Color.R);
        EXPECT_EQ(drawn, places.Drawn);
    }
}

TEST(DrawingMemo, WhatKeepsChangingIsComparedLessOftenAndKeptSoonOnceItStandsStill) {
    const AtlasRegion picture{0, {8, 8, 16, 16}};
    const auto drawFresh = [&](DrawList& list, float x) { Painter(list).Quad(picture, {{x, 10}, {x + 5, 15}}, {}); };

    // However long it moved before it stopped.
    for (int moves = 300; moves < 340; ++moves) {
        SCOPED_TRACE(moves);
        DrawList list{.ScreenSize = {200, 100}};
        DrawingMemo memo;
        int comparisons = 0;
        // Whether it added its kept vertices, which must be those of a drawing made afresh.
        const auto draw = [&](float x) {
            list.Vertices.clear();
            list.Batches.clear();
            const Painter painter(list);
            DrawingInputs inputs;
            bool isRepeated = false;
            if (memo.Follows(painter)) {
                ++comparisons;
                isRepeated = memo.Repeat(painter, inputs.Add(x));
            }
            if (!isRepeated) {
                const std::size_t first = painter.VertexCount();
                drawFresh(list, x);
                memo.Keep(painter, inputs, first);
            }
            DrawList fresh{.ScreenSize = list.ScreenSize};
            drawFresh(fresh, x);
            EXPECT_TRUE(SameBits(list.Vertices, fresh.Vertices)) << x;
            return isRepeated;
        };
        // Gives the number of the first drawing that was repeated, counted from 1, or 0 if none of
        // 100 was; hence the Gt(0) below.
        const auto drawingsUntilKept = [&](float x) {
            for (int drawings = 1; drawings <= 100; ++drawings) {
                if (draw(x)) return drawings;
            }
            return 0;
        };

        // The last x drawn is at least 299 / 4 = 74.75, so the 60 below is a change too. At 300
        // moves fewer than 75 comparisons are allowed.
        for (int x = 0; x < moves; ++x) ASSERT_FALSE(draw(static_cast<float>(x) / 4));
        EXPECT_LT(comparisons, moves / 4);
        ASSERT_THAT(drawingsUntilKept(60), AllOf(Gt(0), Le(DrawingMemo::MaxRest + 4)));
        for (int drawing = 0; drawing < 5; ++drawing) EXPECT_TRUE(draw(60));

        // After standing still for a while, one change is soon over.
        EXPECT_FALSE(draw(61));
        EXPECT_THAT(drawingsUntilKept(61), AllOf(Gt(0), Le(4)));
        // 60 was kept earlier, but 61 has since taken its place.
        EXPECT_FALSE(draw(60));
    }
}

TEST(Atlas, SpaceComesBack) {
    Atlas atlas;
    // Each round takes about two million pixels in 100 regions and gives them back. The widths
    // shift from round to round, so freed space must also serve other sizes; if it did not come
    // back, page 0 would run out.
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
    // Each pixel holds its own x and y, so a block painted from the wrong place shows.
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
                // Margin pixels repeat the nearest edge: column -1 expects column 0, and column 20
                // expects column 19. The block may be larger than the changed part, and all of its
                // pixels have to be right.
                const Rgba expected =
                    picture.At(std::clamp(left + x, 0, picture.Width - 1), std::clamp(top + y, 0, picture.Height - 1));
                ASSERT_EQ(block.At(x, y), expected) << changed.X << " " << x << " " << y;
            }
        }
    }
}

}  // namespace
}  // namespace tarvelo::engine
