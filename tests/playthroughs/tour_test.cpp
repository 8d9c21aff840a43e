#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "modes/drumfire/game/game.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/tolvern/player/player_presenter.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/load_scene_button.h"
#include "support/ads.h"
#include "support/drumfire_play.h"
#include "support/grimhold_play.h"
#include "support/pellix_play.h"
#include "support/tolvern_play.h"
#include "support/velkin_play.h"
#include "support/zorpfling_play.h"

namespace tarvelo {
namespace {

using namespace engine;

/// A new player who tries every mode in turn, from the menu, with the fingers of each mode's play-throughs.
class NewPlayer : public grimhold::GrimholdPlay {
protected:
    /// Until the scene is in, and the view that covers a load has gone.
    bool WaitForScene(std::string_view name, double seconds = 4) {
        const bool loaded = player.WaitUntil([name] { return Scenes().ActiveName() == name; }, seconds);
        return loaded && player.WaitUntil([this] { return !player.IsShown("LoadingView"); }, seconds);
    }

    static std::string PathOf(const GameObject& object) {
        std::string path = object.Name();
        for (Ref<GameObject> up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
        return path;
    }

    /// Back to the menu by the home button that shows.
    void GoHome() {
        for (const Ref<shell::LoadSceneButton>& button : Objects().FindAll<shell::LoadSceneButton>()) {
            const std::string path = PathOf(button->Object());
            if (button->Asset() != shell::LoadableScene::Menu || !player.IsShown(path)) continue;
            try {
                player.Tap(path);
            } catch (const std::exception&) {
                continue;  // under a screen that has a way home of its own
            }
            // A change of scene may show an interstitial first.
            player.Wait(0.5);
            if (IsAdShown()) CloseAd(player);
            if (!WaitForScene("Menu")) continue;  // a button that the scene's end has switched off
            player.Wait(0.5);
            return;
        }
        FAIL() << "no way home in " << Scenes().ActiveName();
    }

    /// Taps what it says, with a pause after each; "video" watches the video that the last tap offered.
    void Steps(std::initializer_list<std::pair<std::string_view, double>> steps) {
        for (const auto& [button, pause] : steps) {
            if (button == "video") {
                WatchAd(player);
            } else {
                player.Tap(button);
            }
            player.Wait(pause);
        }
    }

    shell::SessionProgressService& Progress() { return Master().SessionProgressService(); }

    pellix::PellixThumb pellix{player};
    drumfire::DrumfireThumb drumfire{player};
    tolvern::TolvernThumb tolvern{player};
    velkin::VelkinThumb velkin{player};
    zorpfling::ZorpflingThumb zorpfling{player};
};

}  // namespace

TEST_F(NewPlayer, TriesEveryModeFromTheMenuWinsItsFirstRoundAndFindsItAllAgainAfterARestart) {
    player.Open("Menu");
    const int coins = Progress().CoinsCount();

    // Ricochet, from its card: the first room, one shot.
    player.Tap("RicochetButton");
    ASSERT_TRUE(WaitForScene("Pellix"));
    player.Wait(0.5);
    pellix.CloseTutorial();
    pellix.Fire(5);
    ASSERT_EQ(pellix::PellixThumb::Level().State(), pellix::LevelState::Win);
    pellix.WaitOutTheEnd();
    GoHome();
    const int afterRicochet = Progress().CoinsCount();
    EXPECT_GT(afterRicochet, coins) << "its coins in the wallet";

    // Base Defence, from its card: the first day.
    OpenFromMenu();
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Wait(2.5);
    const int baseCoins = Wallet();
    EXPECT_GT(baseCoins, 0);
    player.Tap("RefuseButton");
    player.Wait(0.5);
    if (IsAdShown()) CloseAd(player);
    player.Wait(2);  // a periodic write
    GoHome();
    EXPECT_EQ(Progress().CoinsCount(), afterRicochet) << "the base's coins are its own";

    // Tank Duel, from its banner.
    Steps({{"Boss", 0.6}, {"NextEvent", 0.5}, {"Unlock Now", 0}, {"video", 1.5}, {"TankDuelBanner/Accept", 0.2}});
    ASSERT_TRUE(WaitForScene("Drumfire"));
    drumfire.WaitForControls();
    drumfire.FightToTheEnd();
    ASSERT_EQ(drumfire::DrumfireThumb::Duel().State(), drumfire::GameState::PlayerWin);
    // Its panel leads only on, to the next duel; home is in that one's corner.
    player.Tap("Continue");
    player.Wait(1);
    if (IsAdShown()) CloseAd(player);
    ASSERT_TRUE(WaitForScene("Drumfire"));
    drumfire.WaitForControls();
    GoHome();

    // Last Stand.
    Steps({{"WaveDefence", 0.6}, {"Unlock Now", 0}, {"video", 1.5}, {"WaveDefenceBanner/Accept", 0.2}});
    ASSERT_TRUE(WaitForScene("Tolvern"));
    for (double spent = 0; spent < 90 && !tolvern.IsWon() && !tolvern.Figure().IsDead(); spent += 0.5) {
        std::ignore = tolvern.FightFor(0.5);
    }
    ASSERT_TRUE(tolvern.IsWon());
    tolvern.WaitForThePanel();
    // A won street leads on to the next; home is in that one's corner.
    player.Tap("Next");
    player.Wait(1);
    if (IsAdShown()) CloseAd(player);
    ASSERT_TRUE(WaitForScene("Tolvern"));
    GoHome();

    // Run and Gun.
    Steps({{"PathGunner", 1.1},
           {"Unlock Now", 0},
           {"video", 1.5},
           {"CloseCarousel", 0},
           {"UnlockedButton", 0.5},
           {"UnlockedTiles/PathGunner", 0.6},
           {"PathGunnerBanner/Accept", 0.2}});
    ASSERT_TRUE(WaitForScene("VelkinMode"));
    velkin.Start();
    velkin.PlayThrough();
    ASSERT_EQ(velkin.State(), velkin::LevelState::Win);
    player.Wait(2);
    player.Tap("Next");
    player.Wait(1);
    if (IsAdShown()) CloseAd(player);
    ASSERT_TRUE(WaitForScene("VelkinMode"));
    GoHome();

    // Drone Slingshot.
    Steps({{"DroneSlingshot", 0.6},
           {"DroneSlingshotBanner/Accept", 0},
           {"video", 1.5},
           {"DroneSlingshotBanner/Accept", 0.2}});
    ASSERT_TRUE(WaitForScene("Zorpfling"));
    player.Tap("Pull/GotIt");
    zorpfling.WaitForTheDrone();
    zorpfling.Throw(35, 1.15F);
    ASSERT_TRUE(player.WaitUntil([this] { return zorpfling.IsOver(); }, 12));
    ASSERT_TRUE(zorpfling.IsWon());
    player.Tap("Next");
    player.Wait(1);
    if (IsAdShown()) CloseAd(player);
    ASSERT_TRUE(WaitForScene("Zorpfling"));
    if (player.IsShown("Tap/GotIt")) player.Tap("Tap/GotIt");  // the next page of its lesson
    GoHome();

    RestartToMenu();
    EXPECT_EQ(Progress().CoinsCount(), afterRicochet);
    EXPECT_EQ(Progress().PellixData().LevelsCompleted, 1);
    EXPECT_EQ(Progress().GrimholdZData().WalletData->Value, baseCoins);
    EXPECT_EQ(Progress().GrimholdZData().GameStateData->CurrentDay, 1);
    EXPECT_EQ(Progress().TankBattleData().TankBattleEventLevelCompletedLooped, 1);
    EXPECT_EQ(Progress().TolvernData().TolvernEventLevelCompleted, 1);
    EXPECT_EQ(Progress().VelkinEventData().CurrentLevel, 1);
    EXPECT_EQ(Progress().ZorpflingData().ZorpflingEventLevelCompleted, 1);
}

}  // namespace tarvelo
