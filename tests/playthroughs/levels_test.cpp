/*
 * Plays the sandbox's missions and courses to their end by scripted input, and checks what
 * surrounds them: pay, unlocking, revival, settings and the shop. One function per level holds a
 * route or a list of shots that wins it with three stars, and a table ties these to level ids for
 * the parameterised test. The Campaign tests reuse some of the same functions with their own
 * fixture, so a change to a route affects both. The routes are fixed world coordinates and have to
 * follow the levels' layout.
 */
#include "engine/storage/preferences.h"
#include "sandbox/characters/character.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"
#include "sandbox/scene/progress/object_access.h"
#include "sandbox/scene/rewards/level_up_panel.h"
#include "sandbox/scene/settings/setting_window.h"
#include "sandbox/scene/windows/lose_window.h"
#include "support/ads.h"
#include "support/level_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

// The campaign test walks this same way but leaves out the 48 on the last stretch, and so misses
// the third star. Moving anything in this level means checking both.
void WalkThroughTheMeadow(LevelPlay& play) {
    play.TapHero();
    play.WalkTo(43.3F, {13.9F, 29, 31.8F, 33.8F});
    play.ClimbTo(5);
    play.WalkTo(75, {48});
}

void CrossTheGulch(LevelPlay& play) {
    play.TapHero();
    play.WalkTo(24.2F, {9.2F, 16.7F, 21.2F});
    play.WalkTo(33, {24.2F, 29.4F});
    play.PickUp("Pistol");
    play.WalkTo(44.4F, {42.6F});
    play.ShootAllBefore(68);
    play.WalkTo(95, {79.9F, 84.4F});
}

// Kept apart because the revival test also needs to get just this far before it loses.
void ReachTheFactorysFirstCheckPoint(LevelPlay& play) {
    play.TapHero();
    play.WalkTo(37, {7, 12, 15.4F, 19.7F, 25.1F, 30.5F});
}

// Waiting for the top first makes the following arrival at the bottom a fresh one. Were the lift
// already down when he came, it might leave before he was on it. Once he is aboard, the last wait
// lasts until it is up again.
void RideTheLift(LevelPlay& play) {
    const auto awaitLiftAt = [&play](float height) {
        ASSERT_TRUE(
            play.Finger().WaitUntil([height] { return std::abs(LevelPlay::PlaceOf("Lift").Y - height) < 0.1F; }, 10));
    };
    play.WalkTo(68.2F);
    awaitLiftAt(5);
    awaitLiftAt(0);
    play.WalkTo(71);
    awaitLiftAt(5);
}

void WorkTheNightShift(LevelPlay& play) {
    ReachTheFactorysFirstCheckPoint(play);
    play.PickUp("MachineGun");
    play.WalkTo(44, {42});
    play.ShootAllBefore(65);
    RideTheLift(play);
    play.WalkTo(84);
    play.ShootAllBefore(106);
    play.WalkTo(125, {118});
}

// Each shot goes at a fixed point in the world, not at a found object, so these lists must change
// when the level's contents move.
void PickThemOff(LevelPlay& play) {
    for (const Vec2 enemy : {Vec2{8.8F, 2.45F}, {3.6F, 6.2F}, {-2, 8.7F}}) play.ShootAt(enemy);
}

void ToppleTheWeights(LevelPlay& play) {
    play.ShootAt({-2.1F, 5.4F});
    play.ShootAt({1.7F, 8.6F});
}

void BankOffThePlates(LevelPlay& play) {
    for (const Vec2 plate : {Vec2{-0.9F, 5.1F}, {-1.9F, 10.6F}, {1.6F, 10.6F}}) play.ShootAt(plate);
}

void PierceBothRows(LevelPlay& play) {
    play.ShootAt({6.6F, 9.1F});
    play.ShootAt({8.8F, 1.4F});
}

void FanOutToEachSide(LevelPlay& play) {
    play.ShootAt({9, 5.1F});
    play.ShootAt({-9, 3});
}

void RideOverTheHills(LevelPlay& play) {
    play.GetOnTheBike();
    play.RideTo(152);
}

void RideThroughTheNight(LevelPlay& play) {
    play.GetOnTheBike();
    play.RideTo(167);
}

/// How to win a level with all three stars.
struct Solution {
    // Also the name of the generated test, by way of PrintTo below.
    int Id;
    // A plain function pointer is enough, as the routes keep no state of their own; whatever they
    // need is in the LevelPlay passed in.
    void (*Play)(LevelPlay&);
};

// PrintToStringParamName takes the test's name from this, so 101 gives a test ending in "/101".
// What is printed must stay unique and hold only letters, digits and underscores.
void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Id; }

// Every id needs its own row to be played by EveryLevel; a level that is not listed here is not
// tried by that test.
const Solution Solutions[] = {
    {101, WalkThroughTheMeadow}, {102, CrossTheGulch},    {103, WorkTheNightShift}, {201, RideOverTheHills},
    {202, RideThroughTheNight},  {301, PickThemOff},      {302, ToppleTheWeights},  {303, BankOffThePlates},
    {304, PierceBothRows},       {305, FanOutToEachSide},
};

class EveryLevel : public LevelPlay, public ::testing::WithParamInterface<Solution> {};

TEST_P(EveryLevel, IsWonWithThreeStars) {
    OpenLevel(GetParam().Id);
    // Stops at once if another level has opened, as the route would make no sense there.
    ASSERT_EQ(LevelId(), GetParam().Id);

    GetParam().Play(*this);

    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(FilledSlots(), 3);
    ContinueAfterWin();
    // Winning 101 may lead on to 102. A level with none to follow leaves no level open, which
    // reads as 0.
    EXPECT_TRUE(LevelId() == GetParam().Id + 1 || LevelId() == 0) << LevelId();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(Solutions), ::testing::PrintToStringParamName());

class Campaign : public LevelPlay {
protected:
    // Both figures in one string, signs included, so that a single comparison such as "+70 +30"
    // covers the pair.
    std::string Earned() { return player.Read("Earned/Experience") + " " + player.Read("Earned/Gems"); }
    std::string Profile() { return player.Read("Profile/Star") + " " + player.Read("Profile/SoftValue"); }

    // The window may exist before its buttons are ready to be looked at, so callers get a further
    // 0.6 seconds after it is found.
    void AwaitLoss() {
        ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(Find<LoseWindow>()); }, 5));
        player.Wait(0.6);
    }

    // Needs the offer to be on screen, so it follows AwaitLoss. The closing wait gives the hero,
    // or the bike with its rider, time to be back before the caller looks for them.
    void ReviveByVideo() {
        player.Tap("Offer/Revive");
        WatchAd(player);
        player.Wait(3);
    }

    // The language is tapped by the name shown in the list, so the argument is the label itself
    // and not a code.
    void ChooseLanguage(std::string_view language) {
        player.Tap("OpenSettings");
        player.Wait(0.3);
        player.Tap("Row/Language");
        player.Tap(language);
    }
};

// First win: two stars, +70 and +30. Second win: three stars, but only +10 and +5, for what was
// not yet earned. The soft value thus goes from 30 to 35 and not to 60 or more.
TEST_F(Campaign, AMissionOpensTheNextAndPaysOnlyOnceForEachThing) {
    OpenChapterOf(102);
    player.Tap(player.Reach("Card102"));
    ASSERT_EQ(LevelId(), 0) << "it is locked";

    player.Tap("Card101");
    player.Wait(1.1);
    TapHero();
    WalkTo(43.3F, {13.9F, 29, 31.8F, 33.8F});
    ClimbTo(5);
    WalkTo(75);  // under the third star
    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(FilledSlots(), 2);
    EXPECT_EQ(Earned(), "+70 +30");
    TapAndReload("Continue");
    EXPECT_EQ(LevelId(), 102);

    // From here on the game has only what was saved, so an unlocked 102 and a profile of "1 30"
    // prove that both were written.
    player.Restart();
    OpenSandbox();
    EXPECT_EQ(LevelId(), 1) << "the sandbox is always entered on the free map";
    OpenChapterOf(102);
    EXPECT_EQ(Profile(), "1 30");
    player.Tap("Card102");
    EXPECT_EQ(LevelId(), 102);

    OpenLevel(101);
    WalkThroughTheMeadow(*this);
    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(FilledSlots(), 3);
    EXPECT_EQ(Earned(), "+10 +5");
    TapAndReload("ToLevels");
    EXPECT_EQ(Profile(), "1 35");
}

TEST_F(Campaign, ANewLevelShowsItsItemsBeforeTheGameGoesOn) {
    OpenLevel(102);
    CrossTheGulch(*this);
    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(player.Read("Progress/Level"), "2");

    player.Tap("Continue");
    player.Wait(2);
    EXPECT_EQ(player.Read("LevelUp/Frame/Title"), "LEVEL 2");
    EXPECT_GT(Count<RewardUI>(), 0);
    // The pay must give way to the new items, not stay beneath them.
    EXPECT_FALSE(player.IsShown("Earned"));

    TapAndReload("Continue");
    EXPECT_EQ(LevelId(), 103);
    const Ref<ObjectAccess> access = Find<ObjectAccess>();
    // The panel is only a display; this checks that the items of level 2 can really be used.
    for (const auto& item : access->GetObjectForLevel(2)) EXPECT_TRUE(access->IsUnlocked(item->Id)) << item->Name;
}

TEST_F(Campaign, TheFactoryRevivesOnlyAtCheckPoints) {
    OpenLevel(103);
    TapHero();
    WalkTo(12);  // onto the mine
    AwaitLoss();
    // No checkpoint has been reached yet, so there is nowhere to revive and only a new try is
    // left.
    EXPECT_FALSE(player.IsShown("Offer"));
    TapAndReload("TryAgain");
    ASSERT_EQ(LevelId(), 103);

    ReachTheFactorysFirstCheckPoint(*this);
    WalkTo(20);  // into the vat
    AwaitLoss();
    ReviveByVideo();
    ASSERT_TRUE(Hero());
    // He comes back at the checkpoint and not where he fell, and the walk to 38 then shows that he
    // can get past the place.
    EXPECT_NEAR(Feet().X, PlaceOf("CheckPoint1").X, 0.5F);
    EXPECT_TRUE(player.IsShown("Collectables"));
    WalkTo(38);
    EXPECT_FALSE(IsOver());
}

TEST_F(Campaign, ARevivalAfterTheBrookComesBackOnItsBankAndLives) {
    OpenLevel(102);
    TapHero();
    WalkTo(12);  // into the brook
    AwaitLoss();
    ReviveByVideo();
    ASSERT_TRUE(Hero());
    // At least one unit to the left of the brook, for a revival above it would drown him again.
    // The three seconds that follow would bring such a second death to light.
    EXPECT_LT(Feet().X, PlaceOf("Brook").X - 1) << "not over the water it drowned in";
    player.Wait(3);
    EXPECT_FALSE(IsOver());
    EXPECT_TRUE(Hero());
}

TEST_F(Campaign, AReviveIsOfferedOnlyUntilItsCountdownOrItsVideoIsBrokenOff) {
    // First the offer is left alone until its time runs out, then its video is started and closed
    // early. Both must end the same way: no offer, a new try, no hero.
    for (const bool startsVideo : {false, true}) {
        OpenLevel(102);
        TapHero();
        WalkTo(12);  // into the brook
        AwaitLoss();
        ASSERT_TRUE(player.IsShown("Offer"));
        if (startsVideo) {
            player.Tap("Offer/Revive");
            CloseAd(player);
        }
        // Seven seconds outlast the countdown; after a broken-off video the offer should go
        // without it, so one second is enough.
        player.Wait(startsVideo ? 1 : 7);
        EXPECT_FALSE(player.IsShown("Offer"));
        EXPECT_TRUE(player.IsShown("TryAgain"));
        EXPECT_FALSE(Hero());
    }
}

TEST_F(Campaign, ABikeBlownUpOnBarrelsLosesAndARevivesBringsAnotherWithItsRider) {
    struct Crash {
        int Id;
        float BrakeAt;     // too slow, then, to clear the barrels behind the next ramp
        std::string Near;  // where the new bike comes
        float Offset;
        float Finish;
    };
    // For 201 the new bike is expected 10.5 beyond Ramp1, for 202 right at CheckPoint2, each
    // within 3 units. Finish is where the ride has to go for the win.
    const Crash crashes[] = {{201, 42, "Ramp1", 10.5F, 152}, {202, 82, "CheckPoint2", 0, 167}};
    for (const Crash& crash : crashes) {
        OpenLevel(crash.Id);
        GetOnTheBike();
        RideTo(crash.BrakeAt);
        Hold("Brake", 0.75);
        // The target lies well past the barrels, at 82 for the first crash and 122 for the second,
        // so the ride carries the slowed bike into them.
        RideTo(crash.BrakeAt + 40);
        AwaitLoss();
        EXPECT_FALSE(Bike());
        ASSERT_TRUE(player.IsShown("Offer"));

        ReviveByVideo();
        ASSERT_TRUE(Hero());
        ASSERT_TRUE(Bike());
        EXPECT_NEAR(BikePlace().X, PlaceOf(crash.Near).X + crash.Offset, 3) << crash.Id;
        // More than one would mean that the blown-up bike was left behind and could be taken for
        // the new one.
        EXPECT_EQ(Objects().FindAll<BaseVehicleLogic>().size(), 1) << "the wreck and its wheels have gone";
        RideTo(crash.Finish);
        ASSERT_TRUE(AwaitWin());
        EXPECT_GT(BikePlace().X, PlaceOf("Finish").X) << "the new bike has crossed the finish";
    }
}

TEST_F(Campaign, NothingInAMissionOrACourseCanBeDragged) {
    const std::pair<int, std::vector<std::string>> levels[] = {
        {102, {"Hero/Ragdoll/Head", "Pistol", "Barrel", "Zombie1/Ragdoll/Head"}},
        {201, {"Bike", "Bike/FrontWheel", "Barrel1"}},
    };
    for (const auto& [id, parts] : levels) {
        OpenLevel(id);
        for (const std::string& part : parts) {
            // The part must be in view before its place is turned into screen coordinates, or the
            // drag would start off the screen.
            LookAt(Part(part)->Position());
            const float height = PlaceOf(part).Y;
            const Vec2 onScreen = player.ToScreen(Part(part)->Position());
            player.Drag(onScreen, onScreen - Vec2{0, 200}, 0.6);
            // Only the height is compared, since the drag is purely vertical; 0.3 leaves room for
            // settling and for a zombie's or the hero's own motion.
            EXPECT_NEAR(PlaceOf(part).Y, height, 0.3F) << part;
        }
    }
}

TEST_F(Campaign, TheLanguageChangesAtOnceAndIsRemembered) {
    OpenChapterOf(101);
    ChooseLanguage("Русский");
    // The version line keeps its English wording in Russian, while the card's title is translated.
    EXPECT_EQ(player.Read("Body/Version"), "version 1.0");
    EXPECT_EQ(player.Read("Card101"), "1. Утренняя прогулка");

    player.Restart();
    OpenSandbox();
    OpenChapterOf(202);
    EXPECT_EQ(player.Read("Card202"), "2. Ночная гонка");
    player.Tap("Campaign/Back");
    player.Tap("SandboxMode");
    EXPECT_EQ(player.Read("Maps/Cards/Content/free-card"), "Скоро");

    // Overwrites the remembered choice directly in the preferences. After the sandbox is opened
    // again the cards are in English, so this value does not bring Russian back.
    Preferences().SetString("application_language", "7");
    OpenSandbox();
    OpenChapterOf(101);
    EXPECT_EQ(player.Read("Card101"), "1. Morning Walk");
}

TEST_F(Campaign, TheShopOpensOverTheCardsAndTheFreeMapIsOneOfThem) {
    TapAndReload("Left/Levels");
    player.Tap("OpenShop");
    player.Wait(0.3);
    player.Tap("ShopWindow/Frame/Close");
    player.Tap("SandboxMode");
    player.Tap("Card1");
    player.Wait(0.5);
    // Spawning works on the free map, which tells it from a mission; the mission's restart button
    // must be absent as well.
    EXPECT_TRUE(Spawn("Crate", {0, -6}));
    EXPECT_FALSE(player.IsShown("Left/Restart"));
}

TEST(SettingWindow, ShowsThreePartsOfTheVersion) {
    EXPECT_EQ(SettingWindow::VersionText("2.10"), "version 2.10");
    EXPECT_EQ(SettingWindow::VersionText("2.10.3.7"), "version 2.10.3");
}

}  // namespace
}  // namespace tarvelo
