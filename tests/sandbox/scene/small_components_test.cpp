/*
 * Checks small scene components one at a time, each built from a line of content and watched while
 * the simulated player lets time pass. Positions, scales and lifetimes are compared after measured
 * waits. Singletons, buttons and signals are checked by what reaches the label, the bus, the
 * opened links or the audio voices.
 */
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/buttons/open_url.h"
#include "sandbox/scene/debug/block_ad.h"
#include "sandbox/scene/debug/cheats.h"
#include "sandbox/scene/debug/console.h"
#include "support/engine_test.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

using SmallComponents = EngineTest;

TEST_F(SmallComponents, ThePatternIsStaggeredAndWrapsAtTheTop) {
    WriteContent("crown.yaml", "name: Crown");
    const Ref<GameObject> pattern = Make("components: {BackgroundLoop: {crown: crown, parent: .}}");

    player.Wait(1);

    // After a second of movement child 1 stands 150 to the right of child 0 and 300 above it,
    // which is the stagger. Child 6 is level with child 0 again, 300 to the right.
    ASSERT_EQ(pattern->ChildCount(), 49);
    EXPECT_TRUE(IsNear(pattern->Child(0).LocalPosition(), {-1050, -800}, 2));
    EXPECT_TRUE(IsNear(pattern->Child(1).LocalPosition(), {-900, -500}, 2));
    EXPECT_TRUE(IsNear(pattern->Child(6).LocalPosition(), {-750, -800}, 2));
}

TEST_F(SmallComponents, ThePulseTurnsAtBothEnds) {
    const Ref<GameObject> heart =
        Make("components: {BackgroundAnimation: {startScale: 0.5, targetScale: 1.5, speed: 0.25}}");

    for (const float scale : {1.5F, 0.5F, 1.5F}) {
        // The scale is compared exactly, so the pulse must stop right on 0.5 and 1.5 and may not
        // overshoot before it turns.
        EXPECT_TRUE(player.WaitUntil([&] { return heart->LocalScale() == Vec2{scale, scale}; }, 0.3)) << scale;
    }
}

TEST_F(SmallComponents, TheMarqueeStartsOver) {
    const Ref<GameObject> text =
        Make("{components: {MenuIdle: {tarveloTextMask: Text}}, children: {Text: {active: false}}}")->Find("Text");
    // The content makes the text inactive, so it is MenuIdle that switched it on.
    EXPECT_TRUE(text->IsActive());

    player.Wait(10);
    EXPECT_NEAR(text->LocalPosition().X, -3000, 10);
    player.Wait(0.5);
    EXPECT_NEAR(text->LocalPosition().X, -100, 10);
}

TEST_F(SmallComponents, SelfRemovalRunsOnGameTime) {
    // At half speed a game second takes two real ones. Without overrideTime the given time is
    // ignored and the object lives two game seconds, so `usual` is there at 3.9 real seconds and
    // gone at 4.1. `quick` uses its own one second and is gone after two.
    Time().SetScale(0.5F);
    const Ref<GameObject> usual = Make("components: {AutoDestroyByTime: {time: 1}}");
    const Ref<GameObject> quick = Make("components: {AutoDestroyByTime: {overrideTime: true, time: 1}}");
    EXPECT_FALSE(Make("components: {DisableOnAwake: {}}")->IsActive());

    player.Wait(3.9);
    EXPECT_TRUE(usual);
    EXPECT_FALSE(quick);
    player.Wait(0.2);
    EXPECT_FALSE(usual);
}

TEST_F(SmallComponents, OnlyTheFirstConsoleAndAdBlockStay) {
    // The second round creates rivals for both singletons. Its BlockAd says false, so the true
    // read below proves that the first one stayed.
    for (const char* isBlocked : {"true", "false"}) {
        Make("components: {RectTransform: {}, Label: {}, Console: {text: .}}");
        Make(fmt::format("components: {{BlockAd: {{blockAd: {}}}}}", isBlocked));
    }
    player.RunFrames(1);
    Console::Instance()->Write("a");
    Console::Instance()->Write("b");

    EXPECT_EQ(Count<Console>(), 1);
    // The newest line goes on top.
    EXPECT_EQ(Find<Label>()->Text(), "b\r\na\r\n");
    EXPECT_EQ(Count<BlockAd>(), 1);
    EXPECT_TRUE(BlockAd::Instance()->IsAdBlock());
}

TEST_F(SmallComponents, ButtonsCanOpenALinkAndEndALevel) {
    Make("components: {Cheats: {}, OpenURL: {url: 'https://example.com'}}");
    SignalBus signalBus;
    std::string heard;
    signalBus.Win.Subscribe(&signalBus, [&] { heard += "win "; });
    signalBus.Lose.Subscribe(&signalBus, [&] { heard += "lose"; });
    // Hands over the bus before the actions run, since Win and Lose are raised on it.
    Find<Cheats>()->Construct(signalBus);

    // Finds the actions by name, the way content refers to them, and calls them at once.
    Fields::Of(*Find<Cheats>()).FindAction("Win")();
    Fields::Of(*Find<Cheats>()).FindAction("Lose")();
    Fields::Of(*Find<OpenURL>()).FindAction("ClickOnOpenURL")();

    EXPECT_EQ(heard, "win lose");
    EXPECT_EQ(player.OpenedUrls(), std::vector<std::string>{"https://example.com"});
}

TEST_F(SmallComponents, AButtonThatWasGivenNoAudioIsSilent) {
    // Asks for a click sound although no audio was handed to the button, so the click must neither
    // throw nor start a voice.
    Make("components: {Button: {}, BaseButton: {clickSound: true, soundTypes: [UI]}}");
    player.RunFrames(1);
    EXPECT_NO_THROW(Find<Button>()->Clicked());
    EXPECT_TRUE(Audio().Voices().empty());
}

}  // namespace
}  // namespace tarvelo
