/*
 * Feeds YAML text to the engine and checks the objects that come of it. The tests cover files that
 * are wrong, instances that override part of another file, copies of live objects with references
 * in them, and a scene that replaces the current one. Loads through the scene manager take effect
 * as frames run, so those tests run frames before they look at objects or errors.
 */
#include "engine/content/content_library.h"
#include "engine/content/scene_manager.h"
#include "engine/content/template.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryFaultIsOneErrorWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"children: [oops", "end of sequence"},
        {"tag: A", "given twice"},
        {"colour: red", "unknown property \"colour\""},
        {"components: {Teapot: {}}", "unknown component \"Teapot\""},
        {"components: {Camera: {zoom: 2}}", "unknown field \"zoom\""},
        {"components: {Camera: {size: large}}", "expected a number"},
        {"components: {Camera: {size: .nan}}", "expected a number"},
        {"components: {SpriteRenderer: {mode: Wobbly}}", "expected one of Simple, Sliced, Tiled"},
        {"components: {SpriteRenderer: {sprite: no/such}}", "picture \"no/such.svg\""},
        {"components: {SpriteRenderer: {mask: Nobody}}", "no object \"Nobody\""},
        {"children: {A: {components: {SpriteRenderer: {mask: ..}}}}", "has no SpriteRenderer"},
        {"components: {TwoBoneIk: {upper: .}}", "\"lower\" is required"},
        {"layer: 32", "a layer from 0 to 31"},
        {"from: no/such", "no file \"no/such.yaml\""},
        {"children: {Again: {from: PATH}}", "includes itself"},
    };
    int number = 0;
    for (const auto& [line, complaint] : cases) {
        // A new name for each case, so no load can be answered from a file read earlier.
        const std::string path = fmt::format("bad-{}", ++number);
        std::string text = line;
        if (const auto place = text.find("PATH"); place != std::string::npos) text.replace(place, 4, path);
        WriteContent(path + ".yaml", "tag: Bad\n" + text);

        Scenes().Load(path);
        player.RunFrames(1);
        ASSERT_EQ(player.Errors().size(), 1U) << line;
        EXPECT_TRUE(player.Errors()[0].starts_with(path + ".yaml:2: ")) << player.Errors()[0];
        // Takes the error away, so that the next case again counts from none.
        EXPECT_TRUE(TakeError(complaint));
        EXPECT_TRUE(Objects().All().empty());
    }
}

TEST_F(ContentTest, AnInstanceOverridesFieldByFieldAndKeepsItsOwnReferences) {
    WriteContent("lamp.yaml", R"(
children:
  Shade: {components: {SpriteRenderer: {order: 3, flipX: true}}}
  Cord: {})");
    const auto room = Make(R"(
children:
  Plain: {from: lamp}
  Fancy: {from: lamp, without: [Cord], children: {Shade: {components: {SpriteRenderer: {order: 7}}}}})");

    // Only the order is overridden: 7 replaces 3, while flipX still comes from the lamp. The
    // sibling keeps 3, so an override stays with its instance.
    const auto fancy = room->Find("Fancy/Shade")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fancy->SortingOrder(), 7);
    EXPECT_TRUE(fancy->FlipX());
    EXPECT_FALSE(room->Find("Fancy/Cord"));
    EXPECT_EQ(room->Find("Plain/Shade")->GetComponent<SpriteRenderer>()->SortingOrder(), 3);
}

class Pointer : public Component {
public:
    std::vector<Ref<GameObject>> Targets;

    void Describe(Fields& fields) override { fields.Optional("targets", Targets); }
};

TEST_F(ContentTest, ACopyPointsIntoItselfAndStillAtOutsiders) {
    const auto outsider = CreateObject("Outsider");
    const auto original = CreateObject("Original");
    original->AddComponent<Pointer>()->Targets = {CreateObject("Inside", original), outsider};

    const auto copy = Instantiate(*original);
    // The reference into the original now leads to the copy's own Inside; the outsider is shared
    // by both.
    EXPECT_EQ(copy->GetComponent<Pointer>()->Targets, (std::vector{copy->Find("Inside"), outsider}));
}

TEST_F(ContentTest, ASceneSwapSparesOnlyWhatIsKept) {
    WriteContent("room.yaml", "children: {Chair: {}}");
    const auto kept = CreateObject("Kept");
    const auto stray = CreateObject("Stray");
    Objects().KeepAcrossScenes(*kept);

    const SceneLoad load = Scenes().LoadAsync("room");
    player.RunFrames(1);
    // The swap takes a second frame; until then the old objects live on.
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(stray);
    player.RunFrames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(stray);
    // Kept, the root of the new room and its Chair.
    EXPECT_EQ(Objects().All().size(), 3U);
}

}  // namespace
}  // namespace tarvelo::engine
