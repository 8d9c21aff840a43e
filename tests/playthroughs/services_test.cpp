/*
 * Plays the event offers, ads, shop, remote settings and link locks as a player would, with
 * simulated taps, drags and waits. A test opens a scene, drives it by object names, and then
 * checks labels, the active scene, saved GUIDs or reported events. The fixture's helpers pair a
 * tap with the wait that its animation or load needs, since the next step acts on what is on
 * screen at that moment. Tests that restart the game ask Master() again afterwards for whatever
 * should have been saved.
 */
#include "support/services_test.h"

#include <gmock/gmock.h>

#include "engine/content/scene_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "services/events/ingame_events_presenter.h"
#include "services/links/link_lock_panel.h"
#include "services/links/link_service.h"
#include "services/shop/shop_item_view.h"
#include "services/shop/shop_presenter.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"

namespace tarvelo::services {
namespace {

using namespace engine;
using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicesPlay : public ServicesTest {
protected:
    // Taps a tile and gives its banner 0.6 seconds to open, so that callers can read or press the
    // banner straight away.
    void OpenBanner(const std::string& tile) {
        player.Tap(tile);
        player.Wait(0.6);
    }

    /// The one whose button a finger can reach, provided that it has come to rest in the middle.
    std::string CentredBanner() {
        // Lets a turn of the carousel finish, because the position check below allows only half a
        // unit of drift.
        player.Wait(0.5);
        for (const auto& banner : Find<IngameEventsPresenter>()->Object().Find("Carousel/Track/Banners")->Children()) {
            if (!banner->GetComponent<CanvasGroup>()->IsInteractable()) continue;
            // This is EXPECT and not ASSERT because GoogleTest's fatal assertions need a function
            // that returns void. A banner that is off centre therefore fails the test but still
            // returns its title.
            EXPECT_TRUE(IsNear(banner->Position(), {640, 360}, 0.5F));
            return player.Read(banner->Name() + "/Ribbon");
        }
        // With no interactable banner the result is empty, which matches none of the expected
        // titles.
        return {};
    }

    void TapAndLoad(const std::string& button) {
        player.Tap(button);
        player.Wait(1);
    }

    /// An overlay like the one on a link-locked tile of the library.
    Ref<LinkLockPanel> MakeLockPanel(LinkLockType type) {
        const auto panel = Make(R"(
from: shell/ui/canvas
components: {Canvas: {order: 100}}
children:
  LockPanel: {from: shell/ui/button, components: {LinkLockPanel: {button: .}}}
)")
                               ->GetComponentInChildren<LinkLockPanel>();
        // The type is set before Construct, so it is in place when the panel gets its service.
        // Callers check IsActive() right after this function, without running a frame in between.
        panel->LockType = type;
        panel->Construct(Master().LinkService());
        return panel;
    }
};

// The first reading comes about 1.5 seconds after the menu appears, hence 47:59:58, and nine
// seconds more give 47:59:49.
TEST_F(ServicesPlay, AnOfferCountsDownAlsoWhileTheGameIsClosed) {
    BootToMenu();
    player.Wait(1.5);
    player.Tap("TankDuel");
    EXPECT_EQ(player.Read("TankDuelBanner/Countdown"), "47:59:58");
    EXPECT_EQ(player.Read("TankDuelBanner/Accept"), "Unlock Now");
    player.Wait(9);
    EXPECT_EQ(player.Read("TankDuelBanner/Countdown"), "47:59:49");

    RestartToMenu(60);
    player.Tap("TankDuel");
    // Sixty seconds away from 47:59:49 leave 47:58:49. The pattern accepts up to three seconds
    // less, for the time that the restart itself takes.
    EXPECT_THAT(player.Read("TankDuelBanner/Countdown"), testing::MatchesRegex("47:58:4[6-9]"));
}

// Each gesture is paired with the number of places that it should move the carousel, and is
// repeated 11 times. That is more than the nine banners, so a single step in either direction has
// to pass the seam between last and first.
TEST_F(ServicesPlay, ArrowsAndSwipesTurnTheCarouselEndlesslyBothWays) {
    const std::vector<std::string> titles{"Rescue Mission", "Boss Hunt",       "Tank Duel",
                                          "Knife Thrower",  "Drone Slingshot", "Gravity Gun",
                                          "Run and Gun",    "Last Stand",      "Base Wars"};
    const std::pair<std::function<void()>, int> turns[] = {
        {[&] { player.Tap("NextEvent"); }, 1},
        {[&] { player.Tap("PreviousEvent"); }, -1},
        {[&] {
             // A quick drag of 25 units to the left is enough for the next banner, while the 18
             // units tried further down are not.
             player.Drag({640, 300}, {615, 300}, 0.1);
         },
         1},
        {[&] {
             // Even a drag across 600 units turns the carousel by one banner only.
             player.Drag({300, 300}, {900, 320}, 0.2);
         },
         -1},
        {[&] {
             player.Drag({640, 300}, {622, 300}, 0.1);
         },
         0},
        {[&] {
             // The finger moves 60 units sideways but 200 down, so the gesture must not count as a
             // turn.
             player.Drag({640, 200}, {700, 400}, 0.1);
         },
         0},
        {[&] {
             // Four taps without a pause must all count, including those that arrive while the
             // carousel is still moving.
             for (int i = 0; i < 4; ++i) player.Tap("NextEvent");
         },
         4},
    };
    player.Open("Menu");
    OpenBanner("Rescue");

    int index = 0;
    for (const auto& [turn, step] : turns) {
        for (int i = 0; i < 11; ++i) {
            turn();
            // Adding 9 before the remainder keeps a step back from going negative: from index 0,
            // (0 - 1 + 9) % 9 is 8, the last title.
            index = (index + step + 9) % 9;
            ASSERT_EQ(CentredBanner(), titles[index]);
        }
    }

    player.Tap("CloseCarousel");
    // The turns above end on this same banner (44 steps from index 0 give 44 % 9 = 8), so this
    // checks that closing and opening by tile keeps it centred.
    OpenBanner("BaseWars");
    EXPECT_EQ(CentredBanner(), "Base Wars");
}

// Closes the first ad early and watches the second to its end; only the second may change the
// button from "Unlock Now" to "Play". The unlocked offer is then started from its new tile.
TEST_F(ServicesPlay, AVideoWatchedToItsEndUnlocksAnOffer) {
    player.Open("Menu");
    OpenBanner("Boss");
    // Reaching the offer by an arrow, not by its own tile, shows that the button belongs to the
    // banner in view and not to the one that was opened.
    player.Tap("NextEvent");
    ASSERT_EQ(CentredBanner(), "Tank Duel");

    player.Tap("Unlock Now");
    player.Wait(2.5);
    CloseAd(player);
    player.Wait(1.5);
    EXPECT_EQ(player.Read("TankDuelBanner/Accept"), "Unlock Now");
    EXPECT_EQ(Scenes().ActiveName(), "Menu");

    player.Tap("Unlock Now");
    WatchAd(player);
    player.Wait(1.5);
    EXPECT_EQ(player.Read("TankDuelBanner/Accept"), "Play");
    EXPECT_FALSE(player.IsShown("TankDuelBanner/Countdown"));

    player.Tap("CloseCarousel");
    player.Tap("UnlockedButton");
    player.Wait(0.5);
    OpenBanner("UnlockedTiles/TankDuel");
    TapAndLoad("TankDuelBanner/Accept");
    EXPECT_EQ(Scenes().ActiveName(), "Drumfire");
    EXPECT_EQ(Master().GameMode(), GameMode::Drumfire);
    // The report carries the game mode's name, Drumfire, and not the title that the player sees on
    // the banner.
    EXPECT_THAT(Reported("EventBought"), ElementsAre(R"({"Bought":"Drumfire"})"));
    EXPECT_THAT(Reported("EventOpened"), IsEmpty());

    // The button that the handler remembers has gone with its scene.
    player.Open("Menu");
    OpenBanner("Knife");
    player.Tap("Unlock Now");
    WatchAd(player);
    // Reports add up over the whole test, so the second purchase makes two. It also shows that the
    // unlock works after the scene of the first button was unloaded.
    EXPECT_EQ(Reported("EventBought").size(), 2U);
}

TEST_F(ServicesPlay, APressThatIsAlsoASwipeUnlocksTheOfferThatWasPressed) {
    player.Open("Menu");
    OpenBanner("TankDuel");
    const Vec2 button = player.Reach("TankDuelBanner/Accept");
    // The drag starts on the button and moves 40 units, so one gesture is both a press and a turn.
    // The ad must reward the offer under the finger at the start, not the neighbour that slides
    // in.
    player.Drag(button, button + Vec2{40, 0}, 0.1);
    WatchAd(player);
    EXPECT_THAT(Reported("EventBought"), ElementsAre(R"({"Bought":"Drumfire"})"));
}

// The setting is written before the menu is opened. The doubled braces are fmt's escape for
// literal ones, and the key and vector are filled in as plain runs of one character.
TEST_F(ServicesPlay, WithoutAdsTheSpinnerShowsAndNothingIsUnlocked) {
    WriteContent("app.yaml", fmt::format("{{version: '1.0', save_key: {}, save_iv: {}, ads_ready: false}}",
                                         std::string(32, 'k'), std::string(16, 'v')));
    player.Open("Menu");
    OpenBanner("TankDuel");
    player.Tap("Unlock Now");
    player.Wait(0.4);
    EXPECT_TRUE(player.IsShown("Spinner"));
    EXPECT_FALSE(IsAdShown());

    // The spinner is visible after 0.4 seconds and must have given up by 2.4, leaving the offer
    // locked and its button usable.
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("Spinner"));
    EXPECT_EQ(player.Read("TankDuelBanner/Accept"), "Unlock Now");
}

TEST_F(ServicesPlay, TheStripRollsUntilItIsTouchedAndFoldsAway) {
    BootToMenu();
    player.Wait(0.2);
    const Ref<ScrollView> strip = Find<IngameEventsPresenter>()->Object().GetComponentInChildren<ScrollView>();
    EXPECT_NE(strip->Velocity().X, 0);

    player.Tap({640, 20});
    player.Wait(0.5);
    // One touch stops the rolling for good, and the strip then behaves as an ordinary elastic
    // scroll view.
    EXPECT_EQ(strip->Velocity().X, 0);
    EXPECT_EQ(strip->Movement(), ScrollMovement::Elastic);

    // The strip starts unfolded, so the first press hides the offers and the second brings them
    // back.
    for (const bool isOpen : {false, true}) {
        player.Tap("EventsButton");
        player.Wait(0.5);
        EXPECT_EQ(player.IsShown("Offers"), isOpen);
    }
}

TEST_F(ServicesPlay, InAGameTheOffersCountOnWhileHiddenAndUnlockedOnesGoLast) {
    player.Open("Tolvern");
    const auto panel = Make("{from: shell/ui/canvas, children: {Events: {from: services/events/sandbox-panel}}}")
                           ->GetComponentInChildren<IngameEventsPresenter>();
    // The panel is built by the test, so it is handed the sandbox's own offer data here before
    // anything is asked of it.
    panel->Construct(Master(), Master().SessionProgressService().SandboxEventData());
    panel->SetActiveView(false);
    player.Wait(20.5);
    EXPECT_FALSE(player.IsShown("EventsButton"));

    panel->SetActiveView(true);
    player.Wait(0.5);
    player.Tap("EventsButton");
    player.Wait(0.5);
    OpenBanner("Rescue");
    // About 22 seconds have passed by now, 20.5 of them hidden. A reading in the thirties fits a
    // half-hour offer that kept running; one that paused while hidden would still be in the
    // fifties.
    EXPECT_THAT(player.Read("RescueBanner/Countdown"), testing::StartsWith("00:29:3"));

    player.Tap("Unlock Now");
    WatchAd(player);
    EXPECT_EQ(panel->Object().Find("Dock/Strip/Offers/Content")->Children().back()->Name(), "Rescue");
}

// The ad comes between the tap and the load: the menu stays active, at normal time scale, until
// the ad is dismissed.
TEST_F(ServicesPlay, ASceneChangeShowsAnInterstitialOncePerCooldown) {
    player.Open("Menu");
    player.Wait(31);
    player.Tap("BaseDefenceButton");
    player.Wait(2);
    EXPECT_TRUE(IsAdShown());
    EXPECT_EQ(Scenes().ActiveName(), "Menu");
    EXPECT_EQ(Time().Scale(), 1);

    player.Tap({200, 600});
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "Grimhold");

    TapAndLoad("HomeButton");
    EXPECT_EQ(Scenes().ActiveName(), "Menu");
    // Exactly one impression is expected, although two scene changes took place, because the way
    // home falls within the cooldown. The adjacent literals join into one string, so this is a
    // single element.
    EXPECT_THAT(Reported("local_impression"),
                ElementsAre(R"({"ad_platform":"local","ad_unit_name":"placeholder","ad_format":"Interstitial",)"
                            R"("ad_source":"local","currency":"USD","PriceAccuracy":"Undisclosed",)"
                            R"("local_scene":"Menu"})"));
}

TEST_F(ServicesPlay, APurchaseOutlivesAGameKilledAtOnce) {
    player.Open("Menu");
    player.Tap("ShopButton");
    player.Tap("CharactersTab");
    player.Tap("KnightCard/Buy");
    const std::vector<std::string> bought = Master().EventGUIDHolder().SavedGUIDs();
    ASSERT_EQ(bought.size(), 1U);

    // The game gets no orderly end here, so the purchase and the new balance must have been
    // written when the button was pressed.
    player.RestartAfterKill();
    player.Open("Menu");
    EXPECT_EQ(Master().EventGUIDHolder().SavedGUIDs(), bought);
    EXPECT_EQ(Master().SessionProgressService().CoinsCount(), 101);
}

// The price reads 99.9 but 99 coins are taken, so a purse of 200 shows 101.
TEST_F(ServicesPlay, TheShopChargesWholeCoinsOnceAndUnlocksTheItem) {
    player.Open("Menu");
    const IEventGUIDHolder& registry = Master().EventGUIDHolder();
    player.Tap("ShopButton");
    player.Tap("CharactersTab");
    EXPECT_FALSE(player.IsShown("SaberCard"));
    EXPECT_FALSE(player.IsShown("PianoCard"));
    EXPECT_EQ(player.Read("KnightCard/Buy"), "99.9");

    player.Tap("KnightCard/Buy");
    GameObject& shop = Find<ShopPresenter>()->Object();
    // Calls the handler directly for a second press, which must neither charge again nor save a
    // second GUID, whatever the button looks like by then.
    for (const auto& card : shop.GetComponentsInChildren<ShopItemView>()) {
        if (card->CathegoryType() == CathegoryType::Characters) card->OnBuyButtonClick();
    }
    EXPECT_EQ(player.Read("ShopCoins"), "101");
    ASSERT_EQ(registry.SavedGUIDs().size(), 1U);
    // A copy, so it can still be compared after the restart, when the holder is fetched anew.
    const std::string knight = registry.SavedGUIDs().front();

    player.Wait(1.5);
    player.Tap("AllTab");
    player.Tap("SaberCard/Buy");
    player.Wait(0.5);
    const auto counter = shop.Find("Frame/ShopCoins/Label")->GetComponent<Label>();
    // A refused purchase turns the counter reddish, seen as a low green channel, and leaves the
    // amount alone.
    EXPECT_LT(counter->Color().G, 0.5F);
    EXPECT_EQ(counter->Text(), "101");

    RestartToMenu();
    EXPECT_THAT(Master().EventGUIDHolder().SavedGUIDs(), ElementsAre(knight));
    player.Tap("ShopButton");
    EXPECT_TRUE(player.IsShown("KnightCard/Owned"));
    player.Tap("Shop/Frame/Close");
    EXPECT_FALSE(player.IsShown("KnightCard"));
}

// The newer version is announced during an event, where the notice must hold back. It appears once
// the menu is open, and does not return after it has been answered.
TEST_F(ServicesPlay, TheUpdateNoticeShowsOnceAndNotDuringAnEvent) {
    player.Open("Drumfire", GameMode::Drumfire);
    WriteRemoteValues(R"({"bandle_version": 2})");
    player.Wait(5);
    EXPECT_FALSE(player.IsShown("UpdateNotice"));

    player.Open("Menu");
    player.Wait(2.5);
    player.Tap("UpdateButton");
    EXPECT_THAT(player.OpenedUrls(), ElementsAre("https://example.com/tarvelo"));
    player.Wait(5);
    EXPECT_FALSE(player.IsShown("UpdateNotice"));
}

TEST_F(ServicesPlay, AMalformedRemoteFileDelaysTheMenuByOneRetry) {
    // The text breaks off after a comma, so it is not valid JSON and its value must not be
    // applied; the countdown below still starts from 48 hours.
    WriteRemoteValues(R"({"tank_battles_event_time": 5,)");
    EXPECT_NEAR(BootToMenu(), 2.1, 0.15);

    player.Wait(1.5);
    player.Tap("TankDuel");
    EXPECT_EQ(player.Read("TankDuelBanner/Countdown"), "47:59:58");
    player.Wait(5);
    // Times(1) demands exactly one warning about the file, so later waiting must not repeat it.
    EXPECT_THAT(player.TakeWarnings(), testing::Contains(testing::HasSubstr("remote_config.json")).Times(1));
}

TEST_F(ServicesPlay, ALinkLockIsLiftedOnlyByStayingInItsScene) {
    player.Open("Menu");
    EXPECT_FALSE(MakeLockPanel(LinkLockType::Unlocked)->Object().IsActive());
    EXPECT_FALSE(MakeLockPanel(LinkLockType::Tank)->Object().IsActive());

    MakeLockPanel(LinkLockType::Box);
    player.Tap("LockPanel");
    EXPECT_EQ(player.Read("LockDescription"), "Play KillThem   for 30 seconds");
    player.Tap("LockNo");
    player.Tap("LockPanel");
    player.Tap("LockYes");
    player.Wait(0.7);
    EXPECT_EQ(Scenes().ActiveName(), "Pellix");
    EXPECT_EQ(player.Read("LinkTimer"), "00:29");

    // Leaves after almost 28 of the 30 seconds. The time already spent is lost: the countdown
    // disappears and the lock has to be started again.
    player.Wait(27);
    player.Open("Menu");
    player.Wait(5);
    EXPECT_FALSE(player.IsShown("LinkCountdown"));

    MakeLockPanel(LinkLockType::Box);
    player.Tap("LockPanel");
    player.Tap("LockYes");
    // Whether an interstitial falls on this load depends on its cooldown, so both cases are
    // accepted.
    if (IsAdShown()) CloseAd(player);
    player.Wait(29.5);
    player.Tap("Claim");
    if (IsAdShown()) CloseAd(player);
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "Sandbox");

    RestartToMenu();
    // The lifted lock is saved, so a new panel of the same type hides itself after a restart.
    EXPECT_FALSE(MakeLockPanel(LinkLockType::Box)->Object().IsActive());
}

TEST_F(ServicesPlay, ALinkButtonOpensItsPageAndIsReported) {
    player.Open("Menu");
    player.Tap("PrivacyButton");
    EXPECT_THAT(player.OpenedUrls(), ElementsAre("https://example.com/tarvelo/privacy"));
    // The colon and the space belong to the reported key itself.
    EXPECT_THAT(Reported("AdLinkClicked"), ElementsAre(R"({"LinkClicked: ":"PrivacyPolicy"})"));
}

}  // namespace
}  // namespace tarvelo::services
