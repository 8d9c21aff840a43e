/*
 * Plays the event modes through the scene and the stick, not by calling the presenters. The
 * fixture first replaces the wave content with one weak enemy, so a single won fight ends the run.
 * The tests then follow a chain on the game's clock: the win shows the cage, the key comes down
 * later, and touching the cage opens it for a hero who carries the key. The BrenkoWars runs check
 * the window at the exit and the record stored after a win.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "services/unlocks/grimhold_event_reward.h"
#include "shell/progress/session_progress_service.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// Searches the scene afresh on each call, so a lambda polled by WaitUntil needs no captured
// reference. The reward presenter must be in the scene, as it is after OpenTheLastDay.
Ref<services::CagedManPresenter> Cage() {
    return Objects()
        .Find<services::GrimholdEventRewardPresenter>()
        ->Object()
        .Find("Cage")
        ->GetComponent<services::CagedManPresenter>();
}

Ref<GameObject> Key() { return Objects().Find<services::GrimholdEventRewardPresenter>()->Object().Find("Key"); }

/// The rescue with a single wave of one light enemy, so that its first fight is its last.
class GrimholdRescue : public GrimholdPlay {
protected:
    void SetUp() override {
        // SetUp runs before the test body opens a mode, so the scene that is opened finds these
        // waves.
        for (const char* waves :
             {"modes/grimhold/enemies/waves-rescue.yaml", "modes/grimhold/enemies/waves-base-wars.yaml"}) {
            WriteContent(waves, R"(
baseNumber: 0
Waves:
  - Groups: [{Count: 1, Type: VeryLight, PointDesignation: RightPointD}]
)");
        }
    }

    void OpenTheLastDay() { OpenWith(RecordAt(0, 0, 0, 0), shell::GameMode::FreeROZov); }
};

}  // namespace

TEST_F(GrimholdPlay, ANormalRunHasNoCage) {
    OpenFromMenu();
    EXPECT_FALSE(Objects().Find<services::GrimholdEventRewardPresenter>()) << "the reward is put away";
}

TEST_F(GrimholdRescue, TheCageShowsAfterTheLastWaveAndOpensForThePlayerWhoBringsTheKey) {
    OpenTheLastDay();
    ASSERT_TRUE(Objects().Find<services::GrimholdEventRewardPresenter>());
    EXPECT_FALSE(Cage()->Object().IsActive());
    Fight();
    ASSERT_TRUE(WaitForTheWaveEnd(60));
    // The key's 5.833 s count from the win, so the clock is read before anything else waits.
    const double won = Time().RealNow();
    EXPECT_TRUE(Cage()->Object().IsActive()) << "shown at once";
    EXPECT_FALSE(Key()->IsActive());
    ASSERT_TRUE(player.WaitUntil([] { return Key()->IsActive(); }, 8));
    EXPECT_NEAR(Time().RealNow() - won, 5.833, 0.1);

    player.Wait(1.5);  // down at its point, on the way out
    // Stops 2.5 units short of the cage: far enough to have met the key, too far to touch the
    // cage. The last steps with the stick then give the moment of the touch.
    ASSERT_TRUE(WalkTo(Cage()->Object().Position().X - 2.5F, 20, 0.3F));
    EXPECT_TRUE(Hero().HasKey()) << "taken up on the way";
    EXPECT_FALSE(Cage()->IsOpening());
    HoldStick({1, 0});
    ASSERT_TRUE(player.WaitUntil([] { return Cage()->IsOpening(); }, 2));
    const double touched = Time().RealNow();
    ReleaseStick();
    ASSERT_TRUE(player.WaitUntil([] { return Cage()->IsReleased(); }, 6));
    EXPECT_NEAR(Time().RealNow() - touched, 4.6, 0.1) << "the dance starts 4.6 s after the touch";
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("She joins your sandbox!"); }, 3));
    EXPECT_NEAR(Time().RealNow() - touched, 6.72, 0.35) << "and the event's window 6.72 s after it";
}

TEST_F(GrimholdRescue, TheCageIgnoresAPlayerWithoutTheKey) {
    OpenTheLastDay();
    ASSERT_TRUE(WalkTo(12));
    Fight();
    ASSERT_TRUE(WaitForTheWaveEnd(60));
    // Out before the key comes down.
    ASSERT_TRUE(WalkTo(Cage()->Object().Position().X, 5, 0.5F));
    // The key needs about 5.8 s after the win and the walk has at most 5, so the hero reaches the
    // cage with no key to take.
    ASSERT_FALSE(Key()->IsActive());
    player.Wait(1);
    EXPECT_FALSE(Cage()->IsOpening());
    EXPECT_FALSE(Hero().HasKey());
}

}  // namespace tarvelo::grimhold

namespace tarvelo::grimhold {

TEST_F(GrimholdRescue, BaseWarsWonShowsItsWindowAtTheExit) {
    OpenWith(RecordAt(0, 0, 0, 0), shell::GameMode::BrenkoWars);
    Fight();
    ASSERT_TRUE(WaitForTheWaveEnd(60));
    player.Wait(1);
    ASSERT_TRUE(WalkTo(38.6F, 20, 0.3F));
    // Just short of the exit nothing is shown, which ties the window to the last step right and
    // not to the win.
    EXPECT_FALSE(player.IsShown("The commando joins your sandbox!"));
    HoldStick({1, 0});
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("The commando joins your sandbox!"); }, 3));
    ReleaseStick();
}

TEST_F(GrimholdRescue, BaseWarsWonStartsAgainWithThePedestalsFirstOffer) {
    shell::GrimholdZData data = RecordAt(0, 0, 0, 0);
    // Starts from an offer other than the first, so the Bereta read back below shows a reset and
    // not an untouched record.
    data.UnlockableWeaponsData->Type = shell::WeaponType::Shotgun;
    OpenWith(data, shell::GameMode::BrenkoWars);
    Fight();
    ASSERT_TRUE(WaitForTheWaveEnd(60));
    player.Wait(0.5);
    const shell::GrimholdZData stored = Master().SessionProgressService().BrenkoWarsEventData();
    EXPECT_EQ(stored.UnlockableWeaponsData->Type, shell::WeaponType::Bereta) << "offered from the first again";
    EXPECT_EQ(stored.GameStateData->CurrentDay, 0);
}

}  // namespace tarvelo::grimhold
