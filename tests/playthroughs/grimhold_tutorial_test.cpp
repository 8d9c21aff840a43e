/*
 * Plays the Grimhold tutorial from the outside: the tests walk, fight and tap as a player would,
 * then compare what the screen shows with the steps kept in the saved record. The first test is
 * one long session whose order matters, since each lesson starts only when the one before it is
 * done, and it leaves for the menu twice to see what is taken up again. The second covers two
 * event modes, whose lesson ends with the fight button. The helpers at the top judge visibility by
 * a canvas group's alpha, so the waits between steps leave time for fades.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/hud/wui_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// World x of the firearms' zone, which the test first nears and later enters.
constexpr float WeaponZone = -3.8F;
constexpr float FloorZone = 7.3F;  // the second floor's, on the ground floor

float Alpha(std::string_view name) { return Named(name)->GetComponent<CanvasGroup>()->Alpha(); }
// Shows and Gone leave a gap between 0.05 and 0.95, so an element caught in mid-fade is neither,
// and a check made too early fails whichever way it asks.
bool Shows(std::string_view name) { return Alpha(name) > 0.95F; }
bool Gone(std::string_view name) { return Alpha(name) < 0.05F; }

GameObject& WorldArrow() { return Objects().Find<WUIPresenter>()->WorldArrow()->Object(); }

/// The arrow bobs up to a unit over its place above the target.
bool ArrowIsOver(const GameObject& target, float height) {
    // With a height of 3 the arrow may be from 2.95 to 4.05 above the target: one unit of bobbing
    // and 0.05 of slack at either end. Sideways it has only the slack.
    const Vec2 offset = WorldArrow().Position() - target.Position();
    return Shows("WorldArrow") && std::abs(offset.X) < 0.05F && offset.Y > height - 0.05F && offset.Y < height + 1.05F;
}

}  // namespace

TEST_F(GrimholdPlay, AFreshPlayerIsLedFromTheHintToTheFightButtonADoorTheFirearmsAndTheNextFloor) {
    OpenFromMenu();
    // Used only during this first visit; after the game is reopened the test asks Record() again.
    const shell::TutorProgressData& steps = *Record().TutorProgressData;
    player.Wait(2);
    EXPECT_TRUE(Shows("Hint")) << "until the first press";
    EXPECT_TRUE(Gone("Finger")) << "the finger waits for the hint";
    HoldStick({-1, 0});
    player.Wait(0.4);
    EXPECT_TRUE(Gone("Hint"));
    EXPECT_TRUE(steps.StartHint);

    // The finger's tip on the middle of the fight button.
    ASSERT_TRUE(Shows("Finger"));
    const Vec2 tip = Named("Finger")->Position();
    const Rect button = Named("FightButton")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_LT((tip - button.Centre()).Length(), 2) << "at " << tip.X << ", " << tip.Y;
    ASSERT_TRUE(WalkTo(-10));  // out of reach of the door, which the wave beats down
    Fight();
    player.Wait(0.4);
    EXPECT_TRUE(Gone("Finger"));
    EXPECT_TRUE(steps.FirstStep);

    // Gives the first broken door, or an empty reference while all stand, so it serves both as the
    // condition to wait for and to fetch the door afterwards.
    const auto broken = [] {
        for (const Ref<DoorPresenter>& door : Root().Base()->DoorHandler().DoorPresenters()) {
            if (door->IsBroken()) return door;
        }
        return Ref<DoorPresenter>{};
    };
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(broken()); }, 30));
    EXPECT_TRUE(Gone("WorldArrow")) << "not while the wave is on";
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Wait(1);
    player.Tap("RefuseButton");
    player.Wait(0.5);
    const Ref<DoorPresenter> door = broken();
    ASSERT_TRUE(door);
    EXPECT_TRUE(ArrowIsOver(door->Object(), 3)) << "over the broken door";
    player.Wait(3);
    EXPECT_TRUE(ArrowIsOver(door->Object(), 3)) << "until he steps in to mend it";
    EXPECT_FALSE(steps.SecondStep);
    // The small tolerance brings him right into the repair zone, as the step is recorded for
    // stepping in and not for coming near.
    ASSERT_TRUE(WalkTo(door->RepairZoneTrigger()->Object().Position().X, 15, 0.3F));
    player.Wait(0.4);
    EXPECT_TRUE(steps.SecondStep);
    EXPECT_TRUE(Gone("WorldArrow"));

    // The way to the firearms' zone, with the fight button put away.
    player.Wait(0.1);
    EXPECT_FALSE(player.IsShown("FightButton"));
    player.Wait(1.3);
    EXPECT_TRUE(Shows("HudArrow")) << "while he is more than ten from it";
    EXPECT_NEAR(Named("HudArrow")->LocalAngle(), 0, 0.01F) << "pointing left";
    const GameObject& weaponZone = *Named("WeaponUpgrade");
    EXPECT_TRUE(ArrowIsOver(weaponZone, 3));
    // That is x = 5.2, nine from the zone and so within the ten at which the HUD arrow gives way,
    // while the arrow over the zone stays.
    ASSERT_TRUE(WalkTo(WeaponZone + 9));
    player.Wait(0.4);
    EXPECT_TRUE(Gone("HudArrow")) << "near it";
    EXPECT_TRUE(Shows("WorldArrow"));

    // Leaving here and coming back takes up the firearms' step again.
    player.Wait(2.5);  // a periodic write
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    player.Wait(1.4);
    // StartHint is already recorded by now, so that flag alone must not keep the hint away. The
    // fight button stays hidden because the firearms' step is still open.
    EXPECT_TRUE(Shows("Hint")) << "every visit opens with the hint";
    EXPECT_TRUE(Gone("Finger"));
    EXPECT_FALSE(player.IsShown("FightButton"));
    EXPECT_TRUE(ArrowIsOver(*Named("WeaponUpgrade"), 3));
    ASSERT_TRUE(WalkTo(WeaponZone, 10, 0.2F));
    player.Wait(0.4);
    EXPECT_TRUE(Record().TutorProgressData->ThirdStep);
    EXPECT_TRUE(Gone("WorldArrow"));

    // Then, straight on, the second floor's zone.
    EXPECT_FALSE(player.IsShown("FightButton"));
    player.Wait(1.3);
    EXPECT_TRUE(ArrowIsOver(*Named("ShopSecond"), 2));
    ASSERT_TRUE(WalkTo(FloorZone, 10, 0.2F));
    player.Wait(0.4);
    EXPECT_TRUE(Gone("WorldArrow"));
    // The fight button, put away since the door was dealt with, returns only with the last step.
    EXPECT_TRUE(player.IsShown("FightButton"));
    EXPECT_TRUE(Record().TutorProgressData->FourthStep);
    EXPECT_TRUE(Record().TutorProgressData->TutorDone);

    // Once done, only the hint comes back.
    player.Wait(2.5);
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    player.Wait(1.5);
    EXPECT_TRUE(Shows("Hint"));
    EXPECT_TRUE(Gone("Finger"));
    EXPECT_TRUE(Gone("WorldArrow"));
    EXPECT_TRUE(player.IsShown("FightButton"));
}

TEST_F(GrimholdPlay, EachEventTeachesOnlyTheFightButtonAndOnlyOnce) {
    for (const shell::GameMode mode : {shell::GameMode::FreeROZov, shell::GameMode::BrenkoWars}) {
        SCOPED_TRACE(static_cast<int>(mode));
        OpenWith(shell::GrimholdZData{}, mode);
        player.Wait(0.5);
        HoldStick({-1, 0});
        player.Wait(0.3);
        ReleaseStick();
        ASSERT_TRUE(Shows("Finger"));
        Fight();
        player.Wait(0.4);
        EXPECT_TRUE(Gone("Finger"));
        EXPECT_TRUE(Record().TutorProgressData->FirstStep);
        EXPECT_TRUE(Record().TutorProgressData->TutorDone) << "the event's whole lesson";
        // TutorDone does not imply that every step is set: in an event it comes with FirstStep
        // alone.
        EXPECT_FALSE(Record().TutorProgressData->SecondStep);

        // A copy of what the first visit left, handed back to a new one, so the finger has only
        // the saved steps to go by.
        const shell::GrimholdZData saved = Record();
        OpenWith(saved, mode);
        player.Wait(1.5);
        EXPECT_TRUE(Gone("Finger")) << "not again";
    }
}

}  // namespace tarvelo::grimhold
