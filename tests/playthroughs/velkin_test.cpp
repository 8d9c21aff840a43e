#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/velkin/weapons/projectile.h"
#include "support/velkin_play.h"

namespace tarvelo::velkin {
namespace {

using namespace engine;

class VelkinRules : public VelkinPlay {};

TEST_F(VelkinRules, WaitsForStartAndFiresOnlyInASequence) {
    OpenLevel(0);
    EXPECT_FALSE(player.IsShown("Start"));
    player.Wait(1.4);
    EXPECT_TRUE(player.IsShown("Start"));
    Tap();
    player.Wait(0.5);
    EXPECT_EQ(Count<PlayerProjectile>(), 0);

    player.Tap("Start");
    EXPECT_TRUE(player.WaitUntil([] { return State() == LevelState::Shoot; }, 10));
    EXPECT_NEAR(Time().Scale(), 0.35, 1e-4);
    const int clip = CurrentLevel().BulletsOnLevel();
    EXPECT_EQ(Runner().Weapon()->Clip().BulletCount(), clip);
    for (int i = 0; i < clip + 2; ++i) {
        Tap();
        player.RunFrames(2);
    }
    EXPECT_EQ(Runner().Weapon()->Clip().BulletCount(), 0);
    EXPECT_EQ(Objects().FindAll<PlayerProjectile>(Inactive::Include).size(), static_cast<std::size_t>(clip));
}

TEST_F(VelkinRules, ALossKeepsTheLevelAndRetryPlaysItAgainAtFullSpeed) {
    OpenLevel(0);
    Start();
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Loose; }, 40));
    player.Wait(1.5);
    EXPECT_EQ(player.Read("LosePanel/Frame/Title"), "Level 1");
    player.Tap("Retry");
    player.Wait(0.5);
    EXPECT_EQ(State(), LevelState::Start);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(SavedLevel(), 0);
}

TEST_F(VelkinRules, ADamagedSaveOpensTheFirstLevel) {
    OpenLevel(-1);
    EXPECT_EQ(CurrentLevel().Object().Name(), "FirstShots");
    EXPECT_EQ(SavedLevel(), 0);
}

}  // namespace
}  // namespace tarvelo::velkin
