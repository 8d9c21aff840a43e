/*
 * Checks how long a figure's white flash lasts, when a further flash is ignored and how the figure
 * fades out, using real time throughout.
 */
#include "shell/effects/blink_handler.h"

#include "engine/animation/skeleton/skeleton.h"
#include "support/engine_test.h"

namespace tarvelo::shell {
namespace {

using namespace engine;

class Blinking : public EngineTest {
protected:
    bool IsFlashing() const { return skeleton->DarkPoint() == Color::White(); }

    // Has to stay declared before the two members below, which are initialised from it in order of
    // declaration.
    Ref<GameObject> figure = Make("components: {Skeleton: {}, BlinkHandler: {renderer: ., blinkTime: 0.2}}");
    Ref<Skeleton> skeleton = figure->GetComponent<Skeleton>();
    Ref<BlinkHandler> handler = figure->GetComponent<BlinkHandler>();
};

TEST_F(Blinking, FlashesNeverOverlapAndIgnoreTheGameClock) {
    Time().SetScale(0);
    handler->Blink();
    player.Wait(0.15);
    EXPECT_TRUE(IsFlashing());
    // Ignored, since a flash is running. Had it started the 0.2 seconds again, the figure would
    // still be white at 0.25.
    handler->Blink();
    player.Wait(0.1);
    EXPECT_FALSE(IsFlashing());
    handler->Blink();
    EXPECT_TRUE(IsFlashing());
}

TEST_F(Blinking, AfterTheLastFlashOnlyTheFadeIsLeft) {
    handler->TryOnceBlink();
    EXPECT_TRUE(IsFlashing());
    player.Wait(0.25);
    // TryOnceBlink was the last flash, so neither call may start another.
    handler->Blink();
    handler->TryOnceBlink();
    EXPECT_FALSE(IsFlashing());

    handler->FadeOut(0.2F);
    handler->FadeOut(0.5F, [this] { figure->SetActive(false); });
    player.Wait(0.6);
    EXPECT_EQ(skeleton->Alpha(), 0);
    EXPECT_FALSE(figure->IsActive());
}

}  // namespace
}  // namespace tarvelo::shell
