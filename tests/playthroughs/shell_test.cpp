/*
 * Plays the shell around the games: first launch, scene loading, settings, saving, layout and the
 * coin purse. The tests act through the screen where they can, and reach into the services of
 * CompositeMaster for what a player cannot do, such as sending coins flying or setting a time
 * scale. Whether something was really saved is checked by restarting, or by constructing a second
 * SaveLoadService and looking at its data.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/content/scene_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coin_presenter.h"
#include "shell/coins/coins_service.h"
#include "shell/coins/coins_view.h"
#include "shell/progress/save_load_service.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/scene_loader_view.h"
#include "shell/settings/game_settings_service.h"
#include "shell/settings/settings_screen.h"
#include "support/engine_test.h"

namespace tarvelo::shell {
namespace {

using namespace engine;

class ShellPlay : public EngineTest {
protected:
    // Looks the instance up on each call, so that a test can go on using Master() after a restart
    // without holding on to an old object.
    static CompositeMaster& Master() { return *CompositeMaster::Instance(); }
    static CoinsService& Coins() { return Master().CoinsService(); }

    void RestartToMenu() {
        player.Restart();
        player.Open("Menu");
    }

    void OpenSettings() {
        player.Tap("SettingsButton");
        player.Wait(0.5);
    }

    // Only looping voices count, so a click or another short sound is not mistaken for music. A
    // loop that plays on at zero gain counts as silent.
    static bool IsMusicHeard() {
        const auto isMusic = [](const Voice& voice) { return voice.IsLooping && voice.Gain > 0; };
        return std::ranges::any_of(Audio().Voices(), isMusic);
    }

    // The animator needs the counter of the current scene as its target, so this may only be
    // called in a scene that has a CoinsView.
    static void SendCoinsFlying(int amount) {
        Master().CoinsAnimator().Construct(Find<CoinsView>()->Target());
        Coins().AddAnimatedCoins({300, 300}, amount);
    }
};

TEST_F(ShellPlay, TheFirstLaunchWritesBothFilesAndGivesItsCoinsOnce) {
    player.Open("Menu");
    EXPECT_TRUE(exists(player.DataDirectory() / "Progress.gd"));
    EXPECT_TRUE(exists(player.DataDirectory() / "Setting.gd"));
    EXPECT_EQ(player.Read("CoinCounter"), "200");

    RestartToMenu();
    EXPECT_EQ(player.Read("CoinCounter"), "200");

    // Spending everything tells a gift for the first launch from a gift for an empty purse: after
    // the restart the counter must stay at 0.
    ASSERT_TRUE(Coins().TryBuy(200));
    RestartToMenu();
    EXPECT_EQ(player.Read("CoinCounter"), "0");
}

// Follows one trip to a game and back. The recorded names show that OnLoad fires while the scene
// being left is still active.
TEST_F(ShellPlay, ASceneButtonLoadsBehindTheViewAndTheMenuButtonReturns) {
    player.Open("Menu");
    std::vector<std::string> scenesAtLoad;
    Master().SceneLoader().OnLoad.Subscribe(&Master(), [&] { scenesAtLoad.push_back(Scenes().ActiveName()); });

    player.Tap("BaseDefenceButton");
    EXPECT_EQ(player.Read("LoadingText"), "LOADING.");
    ASSERT_TRUE(player.WaitUntil([] { return Scenes().ActiveName() == "Grimhold"; }, 1));
    // The scene is already active, but for about half a second the loading view still lies over it
    // and blocks taps.
    player.Wait(0.4);
    EXPECT_THROW(player.Tap("HomeButton"), std::exception) << "the view covers the scene";
    player.Wait(0.15);
    EXPECT_FALSE(player.IsShown("LoadingText"));

    // A slowed game must not slow the loading view, and both the time scale and the mode have to
    // be back to normal in the menu.
    Time().SetScale(0.25F);
    Master().SetGameMode(GameMode::Tolvern);
    player.Tap("HomeButton");
    player.Wait(0.7);
    EXPECT_TRUE(player.IsShown("SandboxButton"));
    EXPECT_FALSE(player.IsShown("LoadingText"));
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(Master().GameMode(), GameMode::Default);
    EXPECT_THAT(scenesAtLoad, ::testing::ElementsAre("Menu", "Grimhold"));
}

TEST_F(ShellPlay, TheDotsStepWhileALoadIsSlow) {
    player.Open("Menu");
    player.Wait(1);
    SceneLoaderView& view = Master().SceneLoaderView();
    view.Activate({});

    std::vector<std::string> texts;
    // No load is running here; the test calls UpdateValue() itself once per frame and notes only
    // changes of the text. The fourth entry shows three dots wrapping back to one.
    for (int frame = 0; frame < 66; ++frame, player.RunFrames(1)) {
        view.UpdateValue();
        if (texts.empty() || texts.back() != player.Read("LoadingText")) texts.push_back(player.Read("LoadingText"));
    }
    EXPECT_THAT(texts, ::testing::ElementsAre("LOADING.", "LOADING..", "LOADING...", "LOADING."));
}

TEST_F(ShellPlay, AButtonCarriesItsModeUnlessItIsSwitchedOff) {
    player.Open("Menu");
    const Ref<LoadSceneButton> button = Find<LoadSceneButton>();
    // The enumerator and the scene differ in name: AshvaleZ opens "Grimhold". The mode is handed
    // over only when the load starts, so the disabled button must leave it at Default.
    button->SetSceneAsset(LoadableScene::AshvaleZ, GameMode::BrenkoWars);
    button->SetActive(false);
    player.Tap(button->Object().Name());
    EXPECT_FALSE(player.IsShown("LoadingText"));
    EXPECT_EQ(Master().GameMode(), GameMode::Default);

    button->SetActive(true);
    player.Tap(button->Object().Name());
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "Grimhold");
    EXPECT_EQ(Master().GameMode(), GameMode::BrenkoWars);
}

TEST_F(ShellPlay, AGameStartedInAnotherSceneBootsFirst) {
    // Loads directly, past the SceneLoader, as if the game had been launched from this scene. It
    // should still boot and end up in the menu.
    Scenes().Load("Tolvern");
    EXPECT_TRUE(player.WaitUntil([this] { return player.IsShown("SandboxButton"); }, 1));
}

TEST_F(ShellPlay, MusicSwitchedOffIsStillOffAfterARestart) {
    player.Open("Menu");
    OpenSettings();
    EXPECT_TRUE(IsMusicHeard());
    EXPECT_FALSE(Master().SettingsService().VibrationIsOn());
    player.Tap("MusicSwitch");
    EXPECT_FALSE(IsMusicHeard());

    RestartToMenu();
    OpenSettings();
    EXPECT_FALSE(IsMusicHeard());
    EXPECT_TRUE(Master().SettingsService().SoundsAreOn());

    // Holding the two keys has the effect of the switches: the music is back and sounds are off.
    player.HoldKey(Key::A, 0.1);
    player.HoldKey(Key::S, 0.1);
    EXPECT_TRUE(IsMusicHeard());
    // This is a new SaveLoadService and not the one in Master(), so the value has to come from
    // what was saved.
    EXPECT_FALSE(SaveLoadService().SettingsData.IsSound);
}

TEST_F(ShellPlay, AWindowGoesAfterItsClosingAnimationAndCallsBackOnce) {
    player.Open("Menu");
    OpenSettings();
    const Ref<SettingsScreen> screen = Find<SettingsScreen>();
    int callCount = 0;
    // The callback is set once but the window is closed twice. A count of 1 means that it is
    // dropped after its first call, though the same window object is used again.
    screen->OnDeactivationCallback = [&] { ++callCount; };

    for (int pass = 0; pass < 2; ++pass) {
        player.Tap("Close");
        EXPECT_TRUE(screen->Object().IsActive());
        player.Wait(0.25);
        EXPECT_FALSE(screen->Object().IsActive());
        OpenSettings();
    }
    EXPECT_EQ(callCount, 1);
}

TEST_F(ShellPlay, TheMenuSavesEverySecond) {
    player.Open("Menu");
    // The level is changed in memory without asking for a save. The second round shows that saving
    // repeats and did not just happen once on opening.
    for (const int levels : {1, 2}) {
        Master().SaveLoadService().GameData.TankBattleData->LevelsCompleted = levels;
        player.Wait(1.05);
        EXPECT_EQ(SaveLoadService().GameData.TankBattleData->LevelsCompleted, levels);
    }
}

TEST_F(ShellPlay, TheMenuFitsEveryShapeAndComesBackUnchanged) {
    player.Open("Menu");
    const auto boundsOfCard = [] { return RectTransform::Of(Find<LoadSceneButton>()->Object()).WorldBounds(); };
    player.Wait(1);
    const Rect before = boundsOfCard();

    // Goes through a narrow 4:3, a wide 21:9 and then 16:9, where the card has to return to its
    // first bounds without any drift.
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1680, 720}, Vec2{1280, 720}}) {
        player.Resize(size);
        player.RunFrames(2);
        for (const char* name : {"SandboxButton", "RicochetButton", "BaseDefenceButton", "SettingsButton"}) {
            EXPECT_TRUE(player.IsShown(name)) << name << " at " << size.X;
        }
        EXPECT_GT(boundsOfCard().Min.X, 0);
    }
    EXPECT_TRUE(IsNear(boundsOfCard().Min, before.Min));
    EXPECT_TRUE(IsNear(boundsOfCard().Max, before.Max));
}

TEST_F(ShellPlay, TheGameGoesOnWhenNothingCanBeSaved) {
    player.Open("Menu");
    // A file in the directory's place defeats even a user who may write anywhere.
    remove_all(player.DataDirectory());
    std::ofstream(player.DataDirectory()).put('x');

    // The coins must count even though saving them fails, so the balance reads 205 while the error
    // is logged.
    Coins().AddCoins(5);
    EXPECT_TRUE(TakeError("Failed to save data!"));
    EXPECT_EQ(player.Read("CoinCounter"), "205");
    player.Wait(2);
    // Two seconds bring two more failures, one for each periodic save, and nothing else may be
    // logged.
    EXPECT_THAT(player.TakeErrors(), ::testing::ElementsAre("Failed to save data!", "Failed to save data!"));
}

TEST_F(ShellPlay, TheWalletRefusesWhatItCannotDo) {
    player.Open("Menu");
    EXPECT_THROW(Coins().AddCoins(-1), std::invalid_argument);
    EXPECT_THROW(Coins().AddAnimatedCoins({}, -1), std::invalid_argument);
    EXPECT_THROW(Coins().SubtractCoins(-1), std::invalid_argument);
    // Overdrawing is logged and leaves the balance at 200, unlike a negative amount, which throws.
    Coins().SubtractCoins(201);
    EXPECT_TRUE(TakeError("(200 available, subtracting 201"));

    EXPECT_FALSE(Coins().TryBuy(201));
    player.Wait(0.5);
    EXPECT_LT(Find<CoinsView>()->Object().GetComponentInChildren<Label>()->Color().G, 0.1F) << "a red flash";
    EXPECT_EQ(Coins().CoinsCount(), 200);
}

TEST_F(ShellPlay, FlyingCoinsAddUpToTheReward) {
    player.Open("Menu");
    // Each pair is a reward and the number of coins drawn for it. 100 on 25 coins is 4 apiece, but
    // 11 on 2 cannot be split evenly, so this case catches a lost remainder. A reward of 0 sends
    // none.
    for (const auto& [amount, coinCount] : {std::pair{100, 25}, {5, 5}, {8, 8}, {11, 2}, {0, 0}}) {
        const int before = Coins().CoinsCount();
        SendCoinsFlying(amount);
        EXPECT_EQ(Count<CoinPresenter>(), coinCount);
        // Nothing is paid at the start; the balance grows as coins arrive.
        EXPECT_EQ(Coins().CoinsCount(), before);
        player.Wait(3);
        EXPECT_EQ(Count<CoinPresenter>(), 0);
        EXPECT_EQ(player.Read("CoinCounter"), std::to_string(before + amount));
    }
}

TEST_F(ShellPlay, CoinsInFlightArePaidOnceWhateverBecomesOfThem) {
    player.Open("Menu");
    SendCoinsFlying(103);
    // Waits until part of the reward has been paid, so that the scene change hits a flight in
    // progress. The rest must follow exactly once: 200 + 103 = 303.
    ASSERT_TRUE(player.WaitUntil([] { return Coins().CoinsCount() > 200; }, 2));
    player.Open("Grimhold");
    player.Wait(3);
    EXPECT_EQ(Coins().CoinsCount(), 303);

    Coins().AddAnimatedCoins({}, 10);
    EXPECT_EQ(Coins().CoinsCount(), 313) << "at once, without a counter";

    player.Open("Menu");
    SendCoinsFlying(100);
    ASSERT_TRUE(player.WaitUntil([] { return Coins().CoinsCount() > 313; }, 2));
    // The same interruption by a restart, where the unpaid rest has to be in the save: 313 + 100 =
    // 413.
    RestartToMenu();
    EXPECT_EQ(Coins().CoinsCount(), 413);
}

TEST_F(ShellPlay, TheMenusPreviewGoesRoundItsClips) {
    player.Open("Menu");
    EXPECT_FALSE(player.IsShown("Preview/Frame"));
    player.Tap("PreviewButton");
    // The first clip is listed again at the end to show that the preview starts over after its
    // last one.
    for (const char* clip : {"RicochetClip", "SandboxClip", "RicochetClip"}) {
        EXPECT_TRUE(player.WaitUntil([&] { return player.IsShown(clip); }, 2.1)) << clip;
    }
    player.Tap("Preview/Frame/Close");
    player.Wait(0.4);
    EXPECT_FALSE(player.IsShown("Preview/Frame"));
}

}  // namespace
}  // namespace tarvelo::shell
