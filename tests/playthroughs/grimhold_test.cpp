/*
 * Plays whole days of the base: the night fight, coins, hits, ladders, falling and reviving,
 * leaving, and the event modes. A test opens a scene from a record, starts the fight, and polls
 * the live scene with WaitUntil until a state is reached or the time runs out. Rewards are checked
 * both in the wallet and on the HUD, and progress is checked in the stored records. States that
 * pass quickly, such as a flash, a shot or a climb, are caught while polling because they are gone
 * by the end of the wave.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "modes/grimhold/coins/coin_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/environment/nature_environment_handler.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/player/character_blinker.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "modes/grimhold/weapons/player_attacker.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;
using ::testing::ElementsAre;

namespace {

bool IsNight() { return Objects().Find<NatureEnvironmentHandler>()->IsNight(); }

// Searches without the inactive objects, unlike a search for every gun, so the list holds the
// weapons on show.
std::vector<shell::WeaponType> WeaponsShown() {
    std::vector<shell::WeaponType> shown;
    for (const auto& weapon : Objects().FindAll<FireWeaponPresenter>()) shown.push_back(weapon->WeaponType());
    return shown;
}

/// Counts the bullets that leave a muzzle, by watching the pool's bullets come out of it.
class ShotCounter {
public:
    // Adds the bullets that are active now and were not at the previous call. If A and B were
    // flying and now B and C are, the count grows by one, for C. It has to be called often: a
    // bullet that comes and goes between two calls is missed, and so is one that returns to the
    // pool and is fired again in between.
    int Shots() {
        std::set<const BulletPresenter*> flying;
        for (const auto& bullet : Objects().FindAll<BulletPresenter>()) {
            if (bullet->Object().IsActive()) flying.insert(bullet.Get());
        }
        // Counting comes before the move, because it needs the set of the previous call.
        for (const BulletPresenter* bullet : flying) _shots += _flying.contains(bullet) ? 0 : 1;
        _flying = std::move(flying);
        return _shots;
    }

private:
    // The pointers serve as identities and are compared, not followed, so a bullet that has gone
    // back to the pool does no harm here.
    std::set<const BulletPresenter*> _flying;
    int _shots = 0;
};

}  // namespace

TEST_F(GrimholdPlay, TheFirstDayIsFoughtAtNightAndPaysItsRewardAndEveryCoin) {
    // The second base is the first entered from both sides.
    OpenWith(RecordAt(1, 0, 0, 7));
    EXPECT_EQ(player.Read("DayText"), "day 8");
    EXPECT_EQ(player.Read("WalletText"), "0");
    EXPECT_FALSE(IsNight());
    EXPECT_THAT(WeaponsShown(), ElementsAre(shell::WeaponType::Revolver));
    EXPECT_FALSE(player.IsShown("PrevDay"));

    Fight();
    player.Wait(0.5);
    EXPECT_TRUE(IsNight());
    EXPECT_TRUE(player.IsShown("FightText"));
    EXPECT_EQ(player.Read("PrevDay"), "8");
    EXPECT_EQ(player.Read("NextDay"), "9");
    EXPECT_FALSE(player.IsShown("DayText"));

    // Waits for the full six, so that the count by side below is taken over the whole wave and
    // must come out as three and three.
    ASSERT_TRUE(player.WaitUntil([] { return Spawner().SpawnedEnemies().size() == 6; }, 7));
    int fromTheLeft = 0;
    for (const auto& enemy : Spawner().SpawnedEnemies()) fromTheLeft += enemy->Object().Position().X < 0 ? 1 : 0;
    EXPECT_EQ(fromTheLeft, 3) << "both sides at once";
    player.Wait(0.2);
    for (const auto& enemy : Spawner().SpawnedEnemies()) {
        const auto bars = Objects().FindAll<Bar>();
        EXPECT_TRUE(std::ranges::any_of(bars, [&](const Ref<Bar>& bar) {
            return IsNear(bar->Object().Position(), enemy->WuiPoint()->Position(), 0.01F);
        })) << "a bar over each enemy";
    }
    EXPECT_TRUE(player.IsShown("LeftArrow"));
    EXPECT_TRUE(player.IsShown("RightArrow"));

    ASSERT_TRUE(WaitForTheWaveEnd(60));
    EXPECT_FALSE(IsNight());
    EXPECT_EQ(Hero().StatsValue().Health(), Hero().StatsValue().MaxHealth());
    // Six light ones, four coins each, on top of the day's 25.
    EXPECT_EQ(player.Read("RewardText"), "49");
    player.Wait(2);
    // The reward text shows 49 at the wave's end, 25 + 6 * 4, and the wallet is read two seconds
    // later, when the payment has arrived.
    EXPECT_EQ(Wallet(), 49);
    EXPECT_EQ(player.Read("WalletText"), "49");
    EXPECT_EQ(player.Read("DayText"), "day 9");
    // The report names the day that was fought, 8, although the HUD has already moved on to day 9.
    EXPECT_THAT(Reported("AshvalezDayEndEvent"), ElementsAre(R"({"AshvaleZLevel ":"8"})"));

    player.Tap("MultiplyButton");
    WatchAd(player);
    EXPECT_EQ(Wallet(), 98) << "the reward and the coins once more";
}

TEST_F(GrimholdPlay, AKillDropsACoinThatFliesToTheWalletWhenWalkedOverAndTheBodyFadesAway) {
    OpenFromMenu();
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return !Objects().FindAll<CoinPresenter>().empty(); }, 30));
    const Ref<CoinPresenter> coin = Objects().Find<CoinPresenter>();
    // Takes the first enemy in the list that is no longer alive. The empty reference covers the
    // case of none, and the assertion below stops the test there.
    const Ref<EnemyPresenter> fallen = [] {
        for (const auto& enemy : Spawner().SpawnedEnemies()) {
            if (!enemy->StatsValue().IsAlive()) return enemy;
        }
        return Ref<EnemyPresenter>{};
    }();
    ASSERT_TRUE(fallen);
    EXPECT_EQ(fallen->GetAnimator().CurrentState(), AnimationStates::Death);
    player.Wait(0.8);
    ASSERT_TRUE(WalkTo(coin->Object().Position().X, 6, 0.3F));
    ASSERT_TRUE(player.WaitUntil([&] { return !coin->Object().IsActive(); }, 3)) << "it flies to the wallet";
    // A lower bound and not an exact sum, since other enemies may fall and drop coins during the
    // walk.
    EXPECT_GE(Wallet(), 2);
    EXPECT_TRUE(Days().IsPredicatedStarted()) << "paid before the wave is over";
    player.Wait(2.5);
    EXPECT_FALSE(fallen->Object().IsActive()) << "the body has faded away";
}

TEST_F(GrimholdPlay, AHitFlashesTheEnemyWhiteAndKnocksItBack) {
    OpenFromMenu();
    Fight();
    // Keeps the last health seen for each enemy, so that a hit can be recognised as a drop between
    // two polls.
    std::map<const EnemyPresenter*, float> health;
    Ref<EnemyPresenter> hit;
    float distanceWhenHit = 0;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const auto& enemy : Spawner().SpawnedEnemies()) {
                const float now = enemy->StatsValue().Health();
                const auto before = health.find(enemy.Get());
                // An enemy seen for the first time has no earlier value and is only noted. A
                // killing hit is passed over, because the push and the flash are judged on an
                // enemy that is still walking.
                if (before != health.end() && now < before->second && enemy->StatsValue().IsAlive()) {
                    hit = enemy;
                    // Measured in the very poll that finds the hit, before the push has had time
                    // to move the enemy far.
                    distanceWhenHit = std::abs(enemy->Object().Position().X - HeroPosition().X);
                    return true;
                }
                health[enemy.Get()] = now;
            }
            return false;
        },
        30));
    // Must come before the wait: the flash has to be over 0.25 s later, as the last check of the
    // test demands.
    EXPECT_TRUE(hit->Object().GetComponent<CharacterBlinker>()->IsBlinking()) << "white at once";
    player.Wait(0.25);
    EXPECT_GT(std::abs(hit->Object().Position().X - HeroPosition().X), distanceWhenHit + 0.1F)
        << "pushed away from the player though it walks toward him";
    EXPECT_FALSE(hit->Object().GetComponent<CharacterBlinker>()->IsBlinking());
}

TEST_F(GrimholdPlay, ThePlayerHoldsFireWhileClimbingAndFiresAgainAtTheTop) {
    OpenWith(RecordAt(0, 3, 4, 4, 2));  // the medium ones, who take a while to fall, and the second floor bought
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    Fight();
    ShotCounter counter;
    // Asks for an enemy within 8 units that has at least 4 health left. With a weak or distant
    // one, the silence during the climb could simply mean that there was nothing to shoot at.
    const auto toughOneAtHand = [] {
        return std::ranges::any_of(EnemiesAlive(), [](const Ref<EnemyPresenter>& enemy) {
            return std::abs(enemy->Object().Position().X - HeroPosition().X) < 8 && enemy->StatsValue().Health() >= 4;
        });
    };
    // Shots() stands on the left of the && so that it runs on each poll; on the right it would be
    // skipped whenever no tough enemy is near, and bullets would be missed.
    ASSERT_TRUE(player.WaitUntil([&] { return counter.Shots() > 0 && toughOneAtHand(); }, 30));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadder; }, 3));
    player.Wait(0.1);  // the shot that was on its way when the climb began
    const int beforeTheClimb = counter.Shots();
    int climbingFrames = 0;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // The result is dropped on purpose: the call keeps the counter up to date frame by
            // frame, so a shot fired in mid-climb is in the total checked afterwards.
            counter.Shots();
            climbingFrames += Hero().Movement().CurrentState() == MovementStates::OnLadder ? 1 : 0;
            return Hero().Movement().CurrentState() == MovementStates::OnLadderTop;
        },
        6));
    // Shows that the climb lasted long enough for the missing shots to mean something.
    EXPECT_GT(climbingFrames, 30);
    EXPECT_EQ(counter.Shots(), beforeTheClimb) << "no shot on the way up, with an enemy at the ladder's foot";
    ReleaseStick();
    ASSERT_TRUE(WalkTo(6));
    EXPECT_TRUE(player.WaitUntil([&] { return counter.Shots() > beforeTheClimb; }, 60)) << "firing again upstairs";
}

TEST_F(GrimholdPlay, TheStickClimbsTheLadderAndTakesThePlayerDownItAndThroughTheHole) {
    OpenWith(RecordAt(0, 0, 0, 0, 2));
    // The ladder stands near 10, so the walk ends within 0.2 of it before the stick is pushed up.
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadderTop; }, 6))
        << HeroPosition().Y;
    ReleaseStick();
    ASSERT_TRUE(WalkTo(0));
    player.Wait(0.5);
    EXPECT_NEAR(HeroPosition().Y, 6, 0.1F) << "upstairs";

    ASSERT_TRUE(WalkTo(-12.25F, 6, 0.5F));
    player.Wait(0.5);
    EXPECT_NEAR(HeroPosition().Y, 6, 0.1F) << "the hole holds the player up until the stick says down";
    HoldStick({0, -1});
    ASSERT_TRUE(player.WaitUntil([] { return HeroPosition().Y < 0.1F; }, 8));
    ReleaseStick();
    player.Wait(0.5);
    EXPECT_EQ(Hero().Movement().CurrentState(), MovementStates::OnGround);

    ASSERT_TRUE(WalkTo(10, 8, 0.2F));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadderTop; }, 6));
    // Goes from up to down without a release or a step aside, so the descent starts from the
    // ladder's top itself.
    HoldStick({0, -1});
    ASSERT_TRUE(player.WaitUntil([] { return HeroPosition().Y < 0.1F; }, 8)) << "down the ladder from its top";
    ReleaseStick();
}

TEST_F(GrimholdPlay, EnemiesFollowUpTheLadderAndFightUpstairs) {
    OpenWith(RecordAt(0, 2, 2, 2, 2));
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadderTop; }, 6));
    ReleaseStick();
    // Moves away from the ladder's head, so the enemies have to climb and then walk on to reach
    // the hero.
    ASSERT_TRUE(WalkTo(4));
    Fight();
    bool climbed = false;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const auto& enemy : Spawner().SpawnedEnemies()) {
                // Once true it stays true. The climb is over long before the wave ends, so looking
                // at the end alone would miss it.
                climbed = climbed || (enemy->GetAnimator().CurrentState() == AnimationStates::Climb);
            }
            return !Days().IsPredicatedStarted();
        },
        120));
    EXPECT_TRUE(climbed);
    // From 2 to 4: one day for the fight and one for the scavenging day that follows it.
    EXPECT_EQ(Days().CurrentDay(), 4) << "and the scavenging day after it passes at once";
    EXPECT_TRUE(Hero().StatsValue().IsAlive());
}

TEST_F(GrimholdPlay, AFallenPlayerRevivesOnlyForAVideoWatchedToItsEndOrStartsTheDayAgain) {
    // The records nest shared parts, so each visit gets a fresh one.
    const auto elites = [] {
        // Built anew on each call; a copy of one record would still share its nested parts with
        // the earlier visit, and with whatever that visit had changed.
        shell::GrimholdZData data = RecordAt(3, 5, 5, 26);
        data.WalletData->Value = 40;
        return data;
    };
    OpenWith(elites());
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return !Hero().StatsValue().IsAlive(); }, 90)) << "left standing in a crowd";
    player.Wait(0.5);
    ASSERT_TRUE(player.IsShown("ReviveButton"));

    player.Tap("ReviveButton");
    // The early close is tried first, while the hero is still down. After a revival there would be
    // no offer left to test it on.
    CloseAd(player);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("ReviveButton")) << "a video closed early leaves the offer";
    EXPECT_FALSE(Hero().StatsValue().IsAlive());

    player.Tap("ReviveButton");
    WatchAd(player);
    EXPECT_EQ(Hero().StatsValue().Health(), Hero().StatsValue().MaxHealth());
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("ReviveButton"));
    EXPECT_TRUE(Days().IsPredicatedStarted()) << "the fight goes on";

    OpenWith(elites());
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return !Hero().StatsValue().IsAlive(); }, 90));
    player.Wait(0.5);
    // Read after the fall, so it includes the coins of the lost fight, and compared after the
    // restart, which must not take them back.
    const int wallet = Wallet();
    player.Tap("RestartButton");
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "Grimhold");
    EXPECT_TRUE(player.IsShown("FightButton"));
    // The wave number is still the 5 that the record began with, so the lost fight did not count
    // as progress.
    EXPECT_EQ(Record().ProgressData->WaveNumber, 5);
    EXPECT_EQ(Days().CurrentDay(), 5);
    EXPECT_EQ(Wallet(), wallet) << "the coins picked up are kept";
}

TEST_F(GrimholdPlay, HomeKeepsTheDayThatWasReachedAndAFightLeftStartsAgainInPreparation) {
    shell::GrimholdZData data;
    data.ProgressData->WaveNumber = 2;
    data.GameStateData->CurrentDay = 2;
    data.GameStateData->AllDays = 2;
    OpenWith(data);
    EXPECT_EQ(player.Read("DayText"), "day 3");
    player.Tap("HomeButton");
    player.Wait(1.5);
    // After a restart the day can come only from what was stored when the hero went home.
    player.Restart();
    OpenFromMenu();
    EXPECT_EQ(player.Read("DayText"), "day 3");

    Fight();
    // Long enough for the fight to be under way when it is left. The wave is not won, so the
    // record must stay at 2 and the next visit must offer the fight again.
    player.Wait(4);
    player.Tap("HomeButton");
    player.Wait(1.5);
    OpenFromMenu();
    EXPECT_EQ(player.Read("DayText"), "day 3");
    EXPECT_TRUE(player.IsShown("FightButton"));
    EXPECT_EQ(Record().ProgressData->WaveNumber, 2);
}

TEST_F(GrimholdPlay, TheRescueEventDropsNoCoinsAndKeepsItsOwnRecordAsBaseWarsDoes) {
    player.Open("Menu");
    player.Open("Grimhold", shell::GameMode::FreeROZov);
    player.Wait(1);
    EXPECT_FALSE(player.IsShown("WalletText"));
    // Both calendars exist in the HUD, and their opacity tells which one is shown, so finding the
    // object would not be enough.
    EXPECT_EQ(Objects().Find<HUDPresenter>()->Object().Find("EventCalendar")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(Objects().Find<HUDPresenter>()->Object().Find("Calendar")->GetComponent<CanvasGroup>()->Alpha(), 0);
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    EXPECT_TRUE(Objects().FindAll<CoinPresenter>().empty());
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("Well done!"));
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("Well done!")) << "it goes by itself";
    player.Wait(2);  // a periodic write
    // Taken from Master and used again after the next scene is opened, unlike references to
    // objects of the scene itself.
    shell::SessionProgressService& progress = Master().SessionProgressService();
    EXPECT_EQ(progress.EventGrimholdZData().GameStateData->AllDays, 1);
    // The win counts in the event's record and leaves the main one at zero; the BrenkoWars win
    // below is kept apart in the same way.
    EXPECT_EQ(progress.GrimholdZData().GameStateData->AllDays, 0);

    player.Open("Grimhold", shell::GameMode::BrenkoWars);
    player.Wait(1);
    EXPECT_EQ(player.Read("WalletText"), "0");
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds());
    player.Wait(2.5);
    EXPECT_EQ(progress.BrenkoWarsEventData().GameStateData->AllDays, 1);
    EXPECT_EQ(progress.BrenkoWarsEventData().WalletData->Value,
              25 + 12 * 3);  // the day's reward and twelve bunnies' coins
    EXPECT_EQ(progress.GrimholdZData().WalletData->Value, 0);
}

TEST_F(GrimholdPlay, AWaveWhoseEnemiesComeFarApartLastsUntilTheLastHasComeAndFallen) {
    OpenFromMenu();
    ASSERT_TRUE(WalkTo(8));  // within reach of the door
    // Set before the fight begins, so that the whole wave is spread out. Five enemies twelve
    // seconds apart take about 48 s to arrive, which the 90 s limit below leaves room for.
    Spawner().SetCooldown(12);
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return Spawner().SpawnedEnemies().size() == 1; }, 3));
    ASSERT_TRUE(player.WaitUntil([] { return !Spawner().SpawnedEnemies().front()->StatsValue().IsAlive(); }, 20));
    player.Wait(2);
    // The first enemy has fallen and the wave must still be running: its end depends on those yet
    // to come as well as on those present.
    EXPECT_TRUE(Days().IsPredicatedStarted()) << "four more are to come";
    ASSERT_TRUE(WaitForTheWaveEnd(90));
    EXPECT_EQ(Days().CurrentDay(), 1);
    // The day's 20 and three coins for each of the five enemies make 35, so the late ones are paid
    // for too.
    EXPECT_EQ(Wallet(), 20 + 5 * 3);
}

}  // namespace tarvelo::grimhold
