/*
 * Checks the rules behind ads, analytics, remote values, timed offers, saved times and store
 * requests. Most tests run the application through ServicesTest: they open scenes, let time pass
 * and reach the services through Master(), then read their state or the events collected by
 * Reported. The ads provider and the saved time format are tested alone, without an application.
 * Waits often run with a changed or stopped game clock, to show that a rule counts in real time.
 */
#include <gmock/gmock.h>

#include <variant>

#include "engine/content/content_library.h"
#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_service.h"
#include "services/ads/mediation.h"
#include "services/ads/mediation_ads_provider.h"
#include "services/analytics/analytic_service.h"
#include "services/events/ingame_event_config.h"
#include "services/events/saved_time.h"
#include "services/local/local_mediation.h"
#include "services/remote/remote_config_service.h"
#include "services/shop/item_config.h"
#include "services/shop/shop_item.h"
#include "services/store/rate_us_service.h"
#include "services/store/update_notify_window.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/services_test.h"

namespace tarvelo::services {
namespace {

using namespace engine;
using namespace shell;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A mediation service whose events the test raises, in any order.
struct ScriptedMediation : Tracked, IMediationManager {
    // Returns the member itself and not a copy, so events that a test raises on it reach the
    // provider that subscribed.
    MediationEvents& Events() override { return Raised; }
    // Becomes part of the reported names: the analytics test finds "test_impression" and
    // "test_value".
    std::string ShortName() const override { return "test"; }
    std::string ManagerId() const override { return "unit"; }
    bool IsReady(AdType /*type*/) const override { return true; }
    // Showing does nothing by itself. A video counts as completed or closed when the test raises
    // that event.
    void Show(AdType /*type*/) override {}
    void ShowBanner(BannerPosition /*position*/) override {}
    void HideBanner() override {}

    MediationEvents Raised;
};

TEST(AdsProvider, PaysOnceAndOnlyForAVideoCompletedBeforeItsClose) {
    ScriptedMediation mediation;
    MediationAdsProvider provider(mediation);
    int rewards = 0;

    // The first video closes before it completes, so it pays nothing. Its late completion must not
    // be credited to the second video either, which closes without completing.
    provider.ShowRewarded([&](bool isEarned) { rewards += isEarned ? 1 : 0; });
    mediation.Raised.RewardedClosed();
    mediation.Raised.RewardedCompleted();
    provider.ShowRewarded([&](bool isEarned) { rewards += isEarned ? 1 : 0; });
    mediation.Raised.RewardedClosed();
    EXPECT_EQ(rewards, 0);

    provider.ShowRewarded([&](bool isEarned) { rewards += isEarned ? 1 : 0; });
    mediation.Raised.RewardedCompleted();
    mediation.Raised.RewardedClosed();
    // The reward was settled at the first close, so a repeated one must not pay again.
    mediation.Raised.RewardedClosed();
    EXPECT_EQ(rewards, 1);
}

class AdRules : public ServicesTest {
protected:
    // A scene that sets no cooldown of its own.
    void SetUp() override { player.Open("Tolvern"); }

    static AdsService& Ads() { return Master().AdsService(); }

    /// Tries every frame, and closes the one that comes.
    double SecondsToNextInterstitial() {
        // Real time, because a test may slow the game clock.
        const double start = Time().RealNow();
        const auto tryOne = [] {
            Ads().TryShowInterstitial();
            return IsAdShown();
        };
        // The limit of 200 seconds leaves room for the longest cooldown used here, which is 100.
        EXPECT_TRUE(player.WaitUntil(tryOne, 200));
        // Read before the ad is closed, so that closing it does not count as waiting.
        const double seconds = Time().RealNow() - start;
        CloseAd(player);
        return seconds;
    }
};

TEST_F(AdRules, ABannerComesBackWhereItLastWas) {
    Ads().TryShowBanner(BannerPosition::TopRight);
    Ads().HideBanner();
    EXPECT_FALSE(player.IsShown("AdBanner"));

    // Undefined asks for the last position used, here TopRight.
    Ads().TryShowBanner(BannerPosition::Undefined);
    player.RunFrames(1);
    EXPECT_TRUE(player.IsShown("AdBanner"));
    const Rect bounds =
        RectTransform::Of(*Find<LocalMediation>()->Object().Find("BannerCanvas/AdBanner")).WorldBounds();
    // The banner measures 320 by 50 and touches the top right corner of a 1280 by 720 screen, with
    // Y counted upwards.
    EXPECT_TRUE(IsNear(bounds.Min, {960, 670}));
    EXPECT_TRUE(IsNear(bounds.Max, {1280, 720}));
}

TEST_F(AdRules, ANewCooldownHoldsAtOnceOnlyIfShorterOrForced) {
    Time().SetScale(0.25F);
    // Longer than the running cooldown and not forced, so the current wait still ends after 60
    // seconds and the 100 apply from the next one. The wider margin of one second allows for the
    // time already spent since the scene opened.
    Ads().SetInterstitialCooldown(100, false);
    EXPECT_NEAR(SecondsToNextInterstitial(), 60, 1);
    EXPECT_NEAR(SecondsToNextInterstitial(), 100, 0.1);

    // 20 is shorter than the running 100 and replaces it at once. 40 is longer than 20, so it
    // needs the force flag to do the same.
    Ads().SetInterstitialCooldown(20, false);
    EXPECT_NEAR(SecondsToNextInterstitial(), 20, 0.1);
    Ads().SetInterstitialCooldown(40, true);
    EXPECT_NEAR(SecondsToNextInterstitial(), 40, 0.1);
}

TEST_F(AdRules, APauseOrAVideoHoldsBackOnlyTheInterstitialsThatAreTried) {
    Ads().SetInterstitialCooldown(5, true);
    // Waits past the 5 second cooldown, so an interstitial would be due now. Closing the video
    // starts the wait afresh, and the next one takes another 5 seconds.
    player.Wait(6);
    Ads().TryShowRewarded(Master(), [] {});
    CloseAd(player);
    EXPECT_NEAR(SecondsToNextInterstitial(), 5, 0.2);

    bool isClosed = false;
    Ads().StartCoroutine(Ads().PauseInterstitial());
    // ShowInterstitial ignores the pause and reports its closing. Interstitials that are merely
    // tried wait 10 seconds instead of the cooldown's 5.
    Ads().ShowInterstitial(Master(), [&] { isClosed = true; });
    CloseAd(player);
    EXPECT_TRUE(isClosed);
    EXPECT_NEAR(SecondsToNextInterstitial(), 10, 0.2);
}

TEST_F(AdRules, ARewardIsDroppedWithItsOwner) {
    const Ref<GameObject> owner = CreateObject("Owner");
    // The callback fails the test if it runs. The owner is destroyed while the video is still
    // open, so watching it to the end must not call back.
    Ads().TryShowRewarded(owner, [] { ADD_FAILURE(); });
    DestroyImmediate(owner);
    WatchAd(player);
}

using Analytics = ServicesTest;

TEST_F(Analytics, ReportsUnderTheAgreedNames) {
    player.Open("Tolvern");
    AnalyticService& analytics = Master().AnalyticService();
    // All three levels send the general event, but of these only 30 also has an event of its own.
    for (const int level : {25, 30, 70}) analytics.SendPellixLevelEndEvent(level);
    analytics.SendAshvalezLevelEndEvent(3);
    // The value is reported in thousandths: 2500 appears as 2.5.
    analytics.RegisterAdOpenedEvent({AdType::Rewarded, "net", 2500, PriceAccuracy::Bid}, ScriptedMediation());
    // Quitting sends the exit event with the scene that is open, so it has to come before the
    // checks.
    player.Quit();

    EXPECT_EQ(Reported("PellixLevelEndEvent").size(), 3U);
    EXPECT_EQ(Reported("pellix_level_end_30").size(), 1U);
    EXPECT_THAT(Reported("pellix_level_end_25"), IsEmpty());
    EXPECT_THAT(Reported("pellix_level_end_70"), IsEmpty());
    // The space at the end of the key is part of the agreed name, as it is in "play_time " below.
    // Trimming it would change what is reported.
    EXPECT_THAT(Reported("AshvalezDayEndEvent"), ElementsAre(R"({"AshvaleZLevel ":"3"})"));
    EXPECT_THAT(Reported("MainMenu"), ElementsAre(R"({"variant":"_menuCanvasGrid"})"));
    EXPECT_THAT(Reported("test_impression"), ElementsAre(testing::HasSubstr(R"("test_value":"2.5")")));
    EXPECT_THAT(Reported("SceneAppExitEvent"), ElementsAre(R"({"SceneAppExit":"Tolvern"})"));
    EXPECT_EQ(Reported("connect").size(), 3U);  // at the start, and for each of the two scenes

    RestartToMenu();
    EXPECT_THAT(Reported("PellixLevelEndEvent"), IsEmpty());
}

TEST_F(Analytics, PlayTimeIsReportedEverMoreRarelyInRealTime) {
    player.Open("Tolvern");
    // The game clock stands still, so the play time must come from real time.
    Time().SetScale(0);
    player.Wait(1210);

    std::vector<std::string> expected;
    // Steps of one second up to 10, of ten up to a minute, of a minute up to 600, and of 600 after
    // that. The 1210 seconds waited reach 1200 but not the step that would follow at 1800.
    for (const int seconds :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 1200}) {
        expected.push_back(fmt::format(R"({{"sec: ":{}.0}})", seconds));
    }
    EXPECT_EQ(Reported("play_time "), expected);
}

using RemoteValues = ServicesTest;

TEST_F(RemoteValues, FollowTheFileAndOutliveAFailedFetch) {
    player.Open("Tolvern");
    const auto lockTimeWith = [this](const std::string& json) {
        WriteRemoteValues(json);
        // Long enough for the changed file to be fetched again.
        player.Wait(2.1);
        return Master().RemoteConfigService().GetFloat(RemoteFloatType::LinkLockTime);
    };
    EXPECT_EQ(lockTimeWith(R"({"link_lock_time": 7.5})"), 7.5F);
    // A list is no set of values, so the fetch fails and 7.5 stays. An empty object is a valid
    // fetch without the key, so the value returns to its default of 30.
    EXPECT_EQ(lockTimeWith("[1]"), 7.5F);
    EXPECT_EQ(lockTimeWith("{}"), 30);

    // A value that is present but unusable gives 42 and an error naming it, not the default of 30.
    // The list holds a text, a null and numbers too large for an int; 2147483647 rounds up to
    // 2147483648 as a float.
    for (const char* unusable : {R"("soon")", "null", "3e9", "-3e9", "2147483647", "1e300"}) {
        EXPECT_EQ(lockTimeWith(fmt::format(R"({{"link_lock_time": {}}})", unusable)), 42) << unusable;
        EXPECT_TRUE(TakeError("LinkLockTime"));
    }
    // Not in the file, yet unlike LinkLockTime it has no 30 to fall back on: it gives 42 and an
    // error.
    EXPECT_EQ(Master().RemoteConfigService().GetFloat(RemoteFloatType::PlayerDefaultSpeed), 42);
    EXPECT_TRUE(TakeError("PlayerDefaultSpeed"));
}

TEST_F(RemoteValues, WithoutTheirServiceTheMenuOpensAtOnceOnDefaults) {
    std::string services = ReadFile(*Content().FindFile("services/services.yaml"));
    const std::string_view available = "LocalRemoteConfig: {}";
    // If the searched text were ever missing from the content, replace would throw, so the test
    // cannot pass by accident with the service still available.
    services.replace(services.find(available), available.size(), "LocalRemoteConfig: {dependencyStatus: Unavailable}");
    WriteContent("services/services.yaml", services);
    WriteRemoteValues(R"({"link_lock_time": 7})");

    // The menu must not wait for a fetch that cannot come. The default read below, and not the
    // file's 7, shows that the file was left unused.
    EXPECT_LT(BootToMenu(), 0.2);
    EXPECT_TRUE(TakeError("Unavailable"));
    EXPECT_EQ(Master().RemoteConfigService().GetFloat(RemoteFloatType::LinkLockTime), 30);
}

class Offers : public ServicesTest {
protected:
    void SetUp() override { player.Open("Menu"); }

    // Returns the live list by reference, so a change made here is what the menu reads when it
    // opens.
    static auto& Records() { return Master().SessionProgressService().SandboxEventData().IngameEventDatas->EventDatas; }

    // Looks the record up by event each time, since a scene change may alter the list. The record
    // has to exist, as the result of the search is dereferenced directly.
    static EventOfferData& Tank() {
        return **std::ranges::find(Records(), EventName::Drumfire, &EventOfferData::EventName);
    }

    /// Leaves the menu, changes the tank's record and comes back. `ago` may also be a text to store as it is.
    void ReturnWith(int unlockTime, const std::variant<std::chrono::seconds, std::string>& ago) {
        // The record is changed while the menu is closed, so the menu takes it up afresh when it
        // opens again.
        player.Open("Tolvern");
        // Cut to whole seconds, the precision of the saved text.
        const auto now = std::chrono::floor<std::chrono::seconds>(App().UtcNow());
        Tank().Purchased = false;
        Tank().UnlockTime = unlockTime;
        Tank().SavedTime = ago.index() == 0 ? FormatSavedTime(now - std::get<0>(ago)) : std::get<1>(ago);
        player.Open("Menu");
    }
};

TEST_F(Offers, ResumeFromTheirRecord) {
    // 100 seconds less the 40 spent away leave 60, and about one more passes while the menu opens.
    ReturnWith(100, 40s);
    EXPECT_NEAR(Tank().UnlockTime, 59, 2);
    // A text in another format takes nothing off the remaining time, and neither does the saved
    // time 1000 seconds in the future below.
    ReturnWith(100, "14.03.2026 09:26:53");
    EXPECT_NEAR(Tank().UnlockTime, 99, 2);
    ReturnWith(100, -1000s);
    EXPECT_NEAR(Tank().UnlockTime, 99, 2);

    // 150 seconds away use up the 100 that were left, so the offer opens on return, as does one
    // saved with 0. Neither sends the event, which is kept for offers that run out while the menu
    // is open.
    ReturnWith(100, 150s);
    EXPECT_TRUE(Tank().Purchased);
    ReturnWith(0, "");
    EXPECT_TRUE(Tank().Purchased);
    EXPECT_THAT(Reported("EventOpened"), IsEmpty());
}

TEST_F(Offers, UnlockWhenTheirTimeRunsOutEvenInTheBackground) {
    ReturnWith(3, "");
    player.Wait(5);
    EXPECT_TRUE(Tank().Purchased);
    EXPECT_THAT(Reported("EventOpened"), ElementsAre(R"({"Opened":"Drumfire"})"));

    ReturnWith(100, "");
    // Each minute in the background counts in full. The first leaves about 38 of the 100 seconds,
    // and the second would go below zero but stops at 0 and opens the offer.
    for (const int secondsLeft : {38, 0}) {
        App().SetMinimised(true);
        player.Wait(60);
        App().SetMinimised(false);
        player.RunFrames(1);
        EXPECT_NEAR(Tank().UnlockTime, secondsLeft, 2);
    }
    EXPECT_TRUE(Tank().Purchased);
    // One from each of the two offers that ran out in this test.
    EXPECT_EQ(Reported("EventOpened").size(), 2U);
}

TEST_F(Offers, AnUnknownRecordIsKeptAndAMissingOneAppended) {
    player.Open("Tolvern");
    // Overwrites the tank's record with an id that no offer has. The menu keeps that record and
    // appends a new one for the tank, which makes ten. Tank() then finds the new one, with 48
    // hours less about a second to run.
    Tank() = {.UnlockTime = 5, .GUID = "retired", .SavedTime = "", .UnlockableIds = {}};
    player.Open("Menu");
    EXPECT_EQ(Records().size(), 10U);
    EXPECT_NEAR(Tank().UnlockTime, 172799, 2);
}

TEST_F(Offers, CompletingAnEventUnlocksItsContentEveryTime) {
    // A copy, because the restart below may replace the record it comes from.
    const std::string reward = Tank().UnlockableIds.at(0);
    Master().EventRewardHandler().OnEventDone(EventName::Drumfire);
    Master().EventRewardHandler().OnEventDone(EventName::Drumfire);
    RestartToMenu();
    // The id is stored twice. Repeats are not merged, and they outlive the restart.
    EXPECT_THAT(Master().EventGUIDHolder().SavedGUIDs(), ElementsAre(reward, reward));
}

TEST_F(Offers, EverythingOnOfferIsInTheRegistryExactlyOnce) {
    std::vector<std::string> onOffer;
    for (const auto& record : Records()) {
        onOffer.push_back(record->GUID);
        std::ranges::copy(record->UnlockableIds, std::back_inserter(onOffer));
    }
    for (const auto& item : Objects().FindAll<ShopItem>()) {
        std::ranges::copy(item->ItemConfig->UnlockableIds, std::back_inserter(onOffer));
    }
    // A set drops repeats, so equal sizes mean that no id is offered twice. The registry is then
    // compared without regard to order.
    EXPECT_EQ(std::set(onOffer.begin(), onOffer.end()).size(), onOffer.size());
    EXPECT_THAT(Master().EventGUIDHolder().AllGUIDs(), testing::UnorderedElementsAreArray(onOffer));
}

TEST(SavedTime, IsIso8601AndNothingElse) {
    // 2028 is a leap year, so 29 February exists. The same day in 2027 is refused below.
    const auto time = std::chrono::sys_days(2028y / 2 / 29) + 9h + 26min + 3s;
    EXPECT_EQ(FormatSavedTime(time), "2028-02-29T09:26:03Z");
    EXPECT_EQ(ParseSavedTime("2028-02-29T09:26:03Z"), time);
    // Besides impossible dates and hours these include a missing Z and the fields "-1", which have
    // the right width and would pass a reader that accepts signs.
    for (const char* text : {"", "2027-02-29T09:26:03Z", "2028-13-01T09:26:03Z", "2028-02-29T25:26:03Z",
                             "2028-02-29T09:26:03", "2028--1--1T09:26:03Z", "02/29/2028 09:26:03"}) {
        EXPECT_FALSE(ParseSavedTime(text)) << text;
    }
}

using Store = ServicesTest;

TEST_F(Store, VersionsAreReadAsPlainNumbers) {
    // A comma is skipped as a group separator, so "1,5" is 15. "1.10" is read as 1.1 and therefore
    // counts as lower than 1.9. A text that is not one plain number gives 0.
    const std::pair<const char*, float> cases[] = {{"1.5", 1.5F}, {"1,5", 15}, {"1.10", 1.1F}, {" 2 ", 2},
                                                   {"1.2.3", 0},  {"beta", 0}, {"", 0}};
    for (const auto& [text, version] : cases) EXPECT_EQ(ParseVersion(text), version) << text;
}

TEST_F(Store, AReviewIsAskedForFromTheFifteenthLevelAndTheLatestRequestCounts) {
    player.Open("Tolvern");
    std::vector<std::string> lines;
    // Collects lines for as long as it lives, so it is created before the first request.
    const LogListener listener([&](LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); });

    for (const int levels : {14, 15, 15}) {
        SandboxData data;
        data.LevelsCompleted = levels;
        Master().SessionProgressService().SetSandboxData(data);
        Master().RateUsService().RequestStoreReview();
    }
    player.Wait(0.1);
    // 14 levels ask for nothing, and the two requests at 15 each log "req". A single result
    // follows, because the second request takes the place of the first before that one is
    // answered.
    EXPECT_THAT(lines, ElementsAre("req", "req", "review info error: StoreUnavailable"));
}

}  // namespace
}  // namespace tarvelo::services
