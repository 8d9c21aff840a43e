/*
 * Checks the interface mainly from two sides. One fixture builds small canvases from text and
 * compares rectangles, ray hits and drawn vertices with worked values. The other loads a gallery
 * scene and plays it through a simulated player, who taps and drags by object name or screen
 * point, and then reads events and component state. Layout tests run a frame between a change and
 * its measurement, while the drawing tests mostly draw straight after the change.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <span>
#include <sstream>

#include "driver/script.h"
#include "engine/content/template.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

Rect BoundsOf(Ref<GameObject> object) { return RectTransform::Of(*object).WorldBounds(); }

::testing::AssertionResult Covers(Ref<GameObject> object, Rect expected) {
    // The lower corner is judged first and its failure returned as it is, so the message speaks of
    // the first corner that is off.
    const auto low = IsNear(BoundsOf(object).Min, expected.Min, 0.01F);
    return low ? IsNear(BoundsOf(object).Max, expected.Max, 0.01F) : low;
}

// Compares memory rather than values, so even 0 and -0 differ. The sizes must be compared first,
// because memcmp reads the byte count of `a` from both.
bool SameBits(std::span<const DrawList::Vertex> a, std::span<const DrawList::Vertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

class Interface : public EngineTest {
protected:
    using Change = std::pair<std::string, std::function<void(GameObject&)>>;

    /// Draws `still`, an object under a group of a canvas, until it is kept, then makes each change in turn, its own
    /// and those that every drawing of the interface follows: the picture must change, hidden it must draw nothing, and
    /// shown again it must draw what a copy never drawn before draws.
    void ExpectEachChangeDrawnAfresh(const std::string& still, std::vector<Change> changes) {
        // The caller's changes come first and the shared ones after them. The list was taken by
        // value, so adding to it leaves the caller's own untouched.
        changes.insert(changes.end(),
                       {
                           {"size",
                            [](GameObject& it) {
                                // Must differ from the sizes the callers start with, 100 by 50 and
                                // 200 by 50, or there would be no change to draw.
                                RectTransform::Of(it).SetSize({60, 50});
                            }},
                           {"place",
                            [](GameObject& it) {
                                RectTransform::Of(it).SetAnchoredPosition({30, 10});
                            }},
                           {"group", [](GameObject& it) { it.Parent()->GetComponent<CanvasGroup>()->SetAlpha(0.5F); }},
                           {"screen",
                            [this](GameObject&) {
                                // The canvas is scaled by 1024 / 1280 = 0.8 here, so the picture
                                // changes although nothing in the object itself was set.
                                player.Resize({1024, 768});
                                player.RunFrames(1);
                            }},
                       });
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            // Each turn starts from this size, whatever an earlier change did to the screen.
            player.Resize({1280, 720});
            const auto canvas = Make(R"(
from: shell/ui/canvas
children:
  Group:
    components: {RectTransform: {anchor: Stretch}, CanvasGroup: {}}
    children:
      Still: )" + still);
            GameObject& drawn = *canvas->Find("Group/Still");
            player.RunFrames(1);
            // Repeated draws with nothing changed let the object count as still, so the picture
            // taken next is the kept one.
            for (int frame = 0; frame < 4; ++frame) player.Engine().Draw();
            // Copied into a vector, because the later draws would otherwise replace what is to be
            // compared.
            const std::vector<DrawList::Vertex> before = player.Engine().Draw().Vertices;
            ASSERT_FALSE(before.empty());

            change(drawn);
            // Apart from the screen change, no frame is run before this draw, so the change itself
            // must put the kept picture out of use.
            const std::vector<DrawList::Vertex> after = player.Engine().Draw().Vertices;
            EXPECT_FALSE(SameBits(before, after));

            drawn.SetActive(false);
            // Nothing else on this canvas draws, so a single vertex here would come from the
            // hidden object.
            EXPECT_TRUE(player.Engine().Draw().Vertices.empty());
            drawn.SetActive(true);
            // The copy has never been drawn and so has no kept picture. As the later sibling it
            // draws after the original.
            Instantiate(drawn, drawn.Parent());
            const std::span<const DrawList::Vertex> both = player.Engine().Draw().Vertices;
            ASSERT_EQ(both.size(), 2 * after.size());
            // The first half is the original shown again and the second half the fresh copy; both
            // must match the picture taken after the change.
            EXPECT_TRUE(SameBits(both.first(after.size()), after));
            EXPECT_TRUE(SameBits(both.last(after.size()), after));
            // Removed at once, or this canvas would be drawn along with the one of the next turn.
            DestroyImmediate(canvas);
        }
    }
};

TEST_F(Interface, AStillImageIsDrawnAgainOnlyUntilSomethingThatShapesItChanges) {
    const auto image = [](GameObject& object) { return object.GetComponent<Image>(); };
    ExpectEachChangeDrawnAfresh(
        R"({components: {RectTransform: {size: [100, 50]}, Image: {color: "#808080", fill: 0.8}}})",
        {
            {"fill", [&](GameObject& still) { image(still)->SetFill(0.5F); }},
            {"colour",
             [&](GameObject& still) {
                 image(still)->SetColor({1, 0, 0, 1});
             }},
        });
}

TEST_F(Interface, AStillLabelIsDrawnAgainOnlyUntilSomethingThatShapesItChanges) {
    const auto label = [](GameObject& object) { return object.GetComponent<Label>(); };
    // The new text differs from Hello in its last letter alone, so a comparison by length would
    // miss it.
    ExpectEachChangeDrawnAfresh(
        "{components: {RectTransform: {size: [200, 50]}, Label: {text: Hello, wrap: true, outline: 2}}}",
        {
            {"text", [&](GameObject& still) { label(still)->SetText("Hellp"); }},
            {"colour",
             [&](GameObject& still) {
                 label(still)->SetColor({1, 0, 0, 1});
             }},
        });
}

TEST_F(Interface, RectanglesFollowTheScreenAndKeepTheirOffsets) {
    const auto canvas = Make(R"(
from: shell/ui/canvas
children:
  Group:
    children:
      Corner: {position: [-10, -20], components: {RectTransform: {anchor: TopRight, size: [100, 50]}}}
  Strip: {active: false, components: {RectTransform: {anchor: StretchBottom, margins: 8, size: [999, 40]}}}
)");
    const auto corner = canvas->Find("Group/Corner");
    // The parent's top right corner (1280, 720) moved by (-10, -20) gives the upper corner (1270,
    // 700), and taking off the size of 100 by 50 gives the lower one.
    EXPECT_TRUE(Covers(corner, {{1170, 650}, {1270, 700}}));
    // The strip stretches between margins of 8, so its width of 999 has no effect: x runs from 8
    // to 1280 - 8 and y from 8 to 8 + 40. Its rectangle is right even while it is inactive.
    EXPECT_TRUE(Covers(canvas->Find("Strip"), {{8, 8}, {1272, 48}}));

    // Moving the object itself must shift its offset from the anchor too, from -10 to -40, and the
    // copy must take over the moved offset.
    corner->SetPosition(corner->Position() - Vec2{30, 0});
    const auto copy = Instantiate(*corner, corner->Parent());
    player.Resize({2560, 1080});
    player.RunFrames(1);
    // The scale is the smaller of 2560 / 1280 = 2 and 1080 / 720 = 1.5. The right edge is 2560 -
    // 40 * 1.5 = 2500, the top 1080 - 20 * 1.5 = 1050, and the size 150 by 75.
    EXPECT_TRUE(Covers(corner, {{2350, 975}, {2500, 1050}}));
    EXPECT_TRUE(Covers(copy, BoundsOf(corner)));

    player.Resize({1024, 768});
    player.RunFrames(1);
    // Here the width decides: 1024 / 1280 = 0.8, so the canvas measures 768 / 0.8 = 960 units in
    // height. Offsets are kept in these units and do not change with the screen.
    EXPECT_TRUE(IsNear(RectTransform::Of(*canvas).Size(), {1280, 960}));
    EXPECT_TRUE(IsNear(RectTransform::Of(*corner).AnchoredPosition(), {-40, -20}));
}

TEST_F(Interface, NestedLayoutsSettleInTheFrameOfAChange) {
    const auto column = Make(R"(
from: shell/ui/canvas
children:
  Column:
    components:
      RectTransform: {anchor: BottomLeft}
      ColumnLayout: {spacing: 10, padding: 5, align: Left, fit: Both}
    children:
      Row:
        components: {RectTransform: {}, RowLayout: {spacing: 10, fit: Both}}
        children:
          A: {components: {RectTransform: {size: [100, 20]}}}
          B: {components: {RectTransform: {size: [50, 40]}}}
      Foot: {components: {RectTransform: {size: 30}}}
)")
                            ->Find("Column");
    player.RunFrames(1);
    // The row is 100 + 10 + 50 = 160 wide and 40 high. With the padding the column is 160 + 2 * 5
    // = 170 wide and 5 + 40 + 10 + 30 + 5 = 90 high, so the row must be fitted before the column
    // in the same frame.
    EXPECT_TRUE(Covers(column, {{0, 0}, {170, 90}}));
    // The row spans heights 45 to 85, and A, 20 high, is centred in it from 55 to 75.
    EXPECT_TRUE(Covers(column->Find("Row/A"), {{5, 55}, {105, 75}}));

    column->Find("Row/B")->SetSiblingIndex(0);
    player.RunFrames(1);
    // B now comes first, so A starts at 5 + 50 + 10 = 65.
    EXPECT_TRUE(Covers(column->Find("Row/A"), {{65, 55}, {165, 75}}));

    column->Find("Row/B")->SetActive(false);
    player.RunFrames(1);
    // An inactive child takes neither room nor spacing: the row shrinks to 100 by 20 and the
    // column to 110 by 5 + 20 + 10 + 30 + 5 = 70.
    EXPECT_TRUE(Covers(column, {{0, 0}, {110, 70}}));
    EXPECT_TRUE(Covers(column->Find("Foot"), {{5, 5}, {35, 35}}));
}

TEST_F(Interface, RayCastListsEveryHitNearestFirst) {
    // The canvas kept across scenes is expected ahead of this scene's canvases, even of High with
    // its order of 1.
    Objects().KeepAcrossScenes(*Make("{from: shell/ui/canvas, children: {Kept: {components: {Image: {}}}}}"));
    Make(R"(
children:
  Camera: {components: {Camera: {}}}
  High: {components: {Canvas: {order: 1}, Image: {}}}
  Low:
    from: shell/ui/canvas
    children:
      First: {components: {Image: {}}, children: {Child: {components: {Image: {}}}}}
      Faded: {components: {Image: {}, CanvasGroup: {alpha: 0}}}
      Open: {components: {CanvasGroup: {blocksRays: false}}, children: {Inner: {components: {Image: {}}}}}
      Shrunk: {scale: 0, components: {Image: {}}}
      Text: {components: {Label: {text: Hello}}}
      Clipped:
        position: [200, 0]
        components: {RectTransform: {size: 10}, Clip: {}}
        children: {Wide: {components: {RectTransform: {size: 900}, Image: {}}}}
  World: {from: shell/ui/world-canvas, components: {Image: {}}}
)");
    std::vector<std::string> names;
    // The point is the middle of the 1280 by 720 screen. Wide reaches over it, from 390 to 1290,
    // but its clipping parent is a small square around x = 840.
    for (const auto& hit : Ui().RayCast({640, 360})) names.push_back(hit->Name());
    // Later siblings come before earlier ones and a child before its parent. Faded is hit although
    // its alpha is 0, while the child of Open, the shrunk image, the label and the clipped image
    // are left out.
    EXPECT_THAT(names, ElementsAre("Kept", "High", "Faded", "Child", "First", "World"));
}

TEST_F(Interface, OtherRenderersTakeTheCanvasOrderAndAlpha) {
    Make(R"(
from: shell/ui/canvas
components: {CanvasGroup: {alpha: 0.5}}
children:
  Figure:
    components: {Skeleton: {}, SpriteRenderer: {sprite: shell/ui/art/coin, order: 9}}
    children:
      FarArm: {components: {SpriteRenderer: {sprite: shell/ui/art/coin, color: "#ff0000", order: 8}}}
  Front: {components: {Image: {color: "#0000ff"}}}
)");
    const auto& vertices = player.Engine().Draw().Vertices;
    // Two sprites and one image, each of two triangles with three vertices.
    ASSERT_EQ(vertices.size(), 18U);
    // The sprite with order 8 comes before its parent with order 9, and the group's alpha of 0.5
    // turns 255 into 128.
    EXPECT_EQ(vertices.front().Color, (Rgba{255, 0, 0, 128}));
    // The figure's orders count only within its place on the canvas: Front is the later sibling
    // and is still drawn last.
    EXPECT_EQ(vertices.back().Color, (Rgba{0, 0, 255, 128}));
}

TEST_F(Interface, TextStaysInsideItsRectangle) {
    const auto label = Make(R"(
from: shell/ui/canvas
children:
  Text: {components: {RectTransform: {size: [200, 90]}, Label: {size: 60, wrap: true}}}
)")
                           ->GetComponentInChildren<Label>();
    // The label's 200 by 90 with 4 units to spare on each side.
    const Rect allowed = Rect::Around({640, 360}, {208, 98});
    // A word that cannot wrap, a long sentence, lines with an empty one among them, and bytes that
    // are not valid UTF-8, which must still draw something.
    for (const char* text : {"Unbreakable", "Съешь же ещё этих мягких французских булок", "a\nb\n\nc", "\xff\xd0"}) {
        label->SetText(text);
        const auto& vertices = player.Engine().Draw().Vertices;
        // Needed beside the next check, which would pass on an empty list.
        EXPECT_FALSE(vertices.empty()) << text;
        EXPECT_TRUE(std::ranges::all_of(vertices, [&](auto vertex) { return allowed.Contains(vertex.Position); }))
            << text;
    }
}

TEST_F(Interface, RichTextReadsOnlyTheTagsItKnows) {
    EXPECT_EQ(PlainText("5<sprite name=SoftValue> <color=#ff0000>Ёж</color>"), "5 Ёж");
    // Plain angle brackets, a tag without a usable value, an unknown sprite and a tag without its
    // end all stay in the text as written.
    for (const char* text : {"1 < 2 > 0", "<color=red>", "<sprite name=Nothing>", "<color=#ff0000"}) {
        EXPECT_EQ(PlainText(text), text);
    }

    RichTextReader reader("<color=#ff0000>a</color>b");
    EXPECT_EQ(reader.Next()->Color, (Color{1, 0, 0, 1}));
    // After the closing tag the piece carries no colour at all, rather than a default one.
    EXPECT_FALSE(reader.Next()->Color);
}

class Gallery : public EngineTest {
protected:
    // Member initialisers run before this body, so the scene below already exists and this is its
    // first frame.
    Gallery() { player.RunFrames(1); }

    // The path starts below Canvas and must lead to an existing object.
    template <class T>
    Ref<T> Part(const std::string& path) {
        return scene->Find("Canvas/" + path)->GetComponent<T>();
    }

    // Adds to the count shared by the whole test, which starts at 0 because each test gets a new
    // fixture.
    void CountClicksOn(Ref<Button> button) {
        button->Clicked.Subscribe(scene.Get(), [this] { ++clicks; });
    }

    void ExpectTapToFail(const std::string& name, const std::string& reason) {
        EXPECT_THAT([&] { player.Tap(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    Ref<GameObject> scene = Instantiate(Template<>("fixtures/gallery"));
    int clicks = 0;
};

TEST_F(Gallery, AButtonClicksOnlyWhenLiftedOverItAndOperable) {
    const auto button = Part<Button>("Controls/Buttons/Play");
    CountClicksOn(button);
    player.Tap("Play");
    EXPECT_EQ(clicks, 1);

    player.Down(player.Reach("Play"));
    EXPECT_TRUE(button->IsPressed());
    // Lifting the finger over another button ends the press without a click.
    player.Move(player.Reach("Later"));
    player.Up();
    EXPECT_FALSE(button->IsPressed());

    button->SetInteractable(false);
    player.Tap("Play");
    // Switched back on, so that the next tap is stopped by the group above the button alone.
    button->SetInteractable(true);
    scene->Find("Canvas/Controls")->AddComponent<CanvasGroup>()->SetInteractable(false);
    player.Tap("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, AButtonMayDestroyItself) {
    // The scene, with the button in it, goes while the click is still being handled, so nothing
    // after the handler may touch either.
    Part<Button>("Home")->Clicked.Subscribe(scene.Get(), [this] { DestroyImmediate(scene); });
    player.Tap("Home");
    EXPECT_FALSE(scene);
}

TEST_F(Gallery, AButtonInTheWorldFollowsTheCamera) {
    CountClicksOn(scene->Find("Prop/Sign/Grab")->GetComponent<Button>());
    Camera::Main()->Object().SetPosition({1, 0.5F});
    // The world point is turned into a screen point after the camera has moved, so the click lands
    // only if the hit test uses the camera's new place as well.
    player.Tap(player.ToScreen({1.3F, -2.9F}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, ControlsReportWhatThePlayerChose) {
    std::vector<float> reported;
    // The cast lets one list take both the toggle's bool and the index of the chosen option.
    const auto report = [&](auto value) { reported.push_back(static_cast<float>(value)); };
    Part<Toggle>("Controls/Choices/Music")->Changed.Subscribe(scene.Get(), report);
    Part<DropDown>("Controls/Choices/Language")->Changed.Subscribe(scene.Get(), report);

    player.Tap("Music");
    player.Tap("Music");
    player.Tap("Language");
    player.Tap("Русский");
    // Music goes on and off again, and then the second language reports its index, 1.
    EXPECT_THAT(reported, ElementsAre(1, 0, 1));
    EXPECT_EQ(player.Read("Language"), "Русский");
    EXPECT_FALSE(player.IsShown("Option"));

    // The drag ends in a corner of the screen, so the value must stop at its upper end.
    player.Drag(player.Reach("Volume"), {1270, 10}, 0.2);
    EXPECT_EQ(Part<Slider>("Controls/Choices/Volume")->Value(), 1);
}

TEST_F(Gallery, OneFingerSteersWhileAnotherTaps) {
    const auto stick = Part<Joystick>("Stick");
    CountClicksOn(Part<Button>("Home"));
    const Vec2 centre = player.Reach("Stick");
    player.Down(centre, 1);
    player.Move(centre + Vec2{0, -50}, 1);
    player.Tap("Home");
    // A second finger on the stick must neither move it nor release it from the first.
    player.Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Screen heights grow downwards, so a move of -50 points up; it covers half of the stick's
    // reach.
    EXPECT_TRUE(IsNear(stick->Direction(), {0, 0.5F}));

    player.Move(centre + Vec2{-500, 0}, 1);
    // However far the finger goes, the direction is no longer than 1.
    EXPECT_TRUE(IsNear(stick->Direction(), {-1, 0}));
    // The finger is still down here; hiding the stick must release it by itself.
    stick->Object().SetActive(false);
    EXPECT_EQ(stick->Direction(), Vec2{});
    EXPECT_FALSE(stick->IsPressed());
}

TEST_F(Gallery, ADragScrollsInsteadOfClickingAndTheListComesToRestAtItsEnds) {
    const auto list = Part<ScrollView>("Library/List");
    const auto offset = [&] { return list->Content().AnchoredPosition().Y; };
    CountClicksOn(Part<Button>("Library/List/Content/Axe"));

    const Vec2 axe = player.Reach("Axe");
    // The finger starts on the button and moves up the screen, which raises the content and must
    // not count as a click.
    player.Drag(axe, axe - Vec2{0, 100}, 0.1);
    const float atRelease = offset();
    player.Wait(0.2);
    EXPECT_EQ(clicks, 0);
    // The list runs on after the release, by more than 50 within 0.2 seconds.
    EXPECT_GT(offset(), atRelease + 50);

    // Thrown back hard enough to reach the start, it must settle at exactly 0 and not beyond.
    list->SetVelocity({0, -3000});
    player.Wait(2);
    EXPECT_NEAR(offset(), 0, 0.01);

    player.Wheel(-100);
    // At the far end the bottom of the content meets the bottom of the list.
    EXPECT_NEAR(list->Content().WorldBounds().Min.Y, BoundsOf(list->Object()).Min.Y, 0.01);
}

TEST_F(Gallery, OnlyTheOverlayAnswersWhileSuspended) {
    const auto stick = Part<Joystick>("Stick");
    CountClicksOn(Part<Button>("Home"));
    // The stick is already held when the suspension begins, so suspending has to let go of it.
    player.Down(player.Reach("Stick") + Vec2{40, 0}, 1);

    App().Suspend(*scene->Find("Canvas/Controls"));
    player.Tap("Home");
    // Music lies inside the part that was named as the overlay, so it still answers, unlike Home.
    player.Tap("Music");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_TRUE(Part<Toggle>("Controls/Choices/Music")->IsOn());
}

TEST_F(Gallery, LabelsFollowTheLanguage) {
    Texts().SetLanguage("Russian");
    player.Tap("Open");
    EXPECT_EQ(player.Read("Title"), "Настройки");
    Texts().SetLanguage("English");
    // The window stays open during the switch, so a label already on screen has to change its
    // text.
    EXPECT_EQ(player.Read("Title"), "Settings");
    EXPECT_THROW(Texts().SetLanguage("Elvish"), std::invalid_argument);
}

TEST_F(Gallery, TheDriverTapsOnlyWhatAPlayerCould) {
    CountClicksOn(Part<Button>("Library/List/Content/Laser"));
    player.Tap("Content/Laser");
    EXPECT_EQ(clicks, 1);

    ExpectTapToFail("Close", "hidden");
    // Laser ends in these letters, but part of a name is no match.
    ExpectTapToFail("ser", "nothing");
    player.Tap("Open");
    // The button is found by its caption; the open window's backdrop lies over it.
    ExpectTapToFail("Clear this", "covered by gallery/Canvas/Window/Backdrop");

    // The script first closes the window that was opened above, which leaves Home free to be
    // tapped and the window's title out of the list.
    std::istringstream script("tap Close\ntap 48 48\nlist\n");
    std::ostringstream output;
    EXPECT_TRUE(driver::PlayScript(player, script, output, output));
    EXPECT_THAT(output.str(), HasSubstr("48 48 Home \"\"\n"));
    EXPECT_THAT(output.str(), HasSubstr(" Clear \"Clear this\"\n"));
    EXPECT_THAT(output.str(), Not(HasSubstr("Settings")));
}

}  // namespace
}  // namespace tarvelo::engine
