#include <gmock/gmock.h>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/environment/nature_environment_handler.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;
using ::testing::ElementsAre;

namespace {

bool IsNight() { return Objects().Find<NatureEnvironmentHandler>()->IsNight(); }

std::vector<shell::WeaponType> WeaponsShown() {
    std::vector<shell::WeaponType> shown;
    for (const auto& weapon : Objects().FindAll<FireWeaponPresenter>()) shown.push_back(weapon->WeaponType());
    return shown;
}

}  // namespace

TEST_F(GrimholdPlay, TheFirstDayIsFoughtAtNightAndPaysItsRewardAndEveryCoin) {
    OpenFromMenu();
    EXPECT_EQ(player.Read("DayText"), "day 1");
    EXPECT_EQ(player.Read("WalletText"), "0");
    EXPECT_FALSE(IsNight());
    EXPECT_THAT(WeaponsShown(), ElementsAre(shell::WeaponType::Revolver));
    EXPECT_FALSE(player.IsShown("PrevDay"));

    Fight();
    player.Wait(0.5);
    EXPECT_TRUE(IsNight());
    EXPECT_TRUE(player.IsShown("FightText"));
    EXPECT_EQ(player.Read("PrevDay"), "1");
    EXPECT_EQ(player.Read("NextDay"), "2");
    EXPECT_FALSE(player.IsShown("DayText"));

    ASSERT_TRUE(player.WaitUntil([] { return Spawner().SpawnedEnemies().size() == 4; }, 6));
    int fromTheLeft = 0;
    for (const auto& enemy : Spawner().SpawnedEnemies()) fromTheLeft += enemy->Object().Position().X < 0 ? 1 : 0;
    EXPECT_EQ(fromTheLeft, 2) << "both sides at once";

    ASSERT_TRUE(WaitForTheWaveEnd(60));
    EXPECT_FALSE(IsNight());
    EXPECT_EQ(Hero().StatsValue().Health(), Hero().StatsValue().MaxHealth());
    // Four of the lightest, two coins each, on top of the day's 20.
    EXPECT_EQ(player.Read("RewardText"), "28");
    player.Wait(2);
    EXPECT_EQ(Wallet(), 28);
    EXPECT_EQ(player.Read("WalletText"), "28");
    EXPECT_EQ(player.Read("DayText"), "day 2");
    EXPECT_THAT(Reported("AshvalezDayEndEvent"), ElementsAre(R"({"AshvaleZLevel ":"1"})"));

    player.Tap("MultiplyButton");
    WatchAd(player);
    EXPECT_EQ(Wallet(), 56) << "the reward and the coins once more";
}

}  // namespace tarvelo::grimhold
