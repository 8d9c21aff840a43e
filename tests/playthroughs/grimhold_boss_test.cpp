/*
 * Plays boss fights through a scripted player and checks when the boss appears, how its throws are
 * timed, at which height a ball turns dangerous, and what a death on either side does to the
 * attack. The fixtures write short waves of their own before a test opens the scene, which keeps
 * the wait for the boss brief. From then on the tests poll the spawner for the boss and the scene
 * for projectiles. Times and heights are compared with small tolerances, because polling sees an
 * event slightly after it happens.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/boss_weapons.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/player/player_presenter.h"
#include "support/ads.h"
#include "support/grimhold_play.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

constexpr float StandX = 20;  // where the first base's boss stands

/// A wave of one light enemy and then the boss, in place of the base's first.
class GrimholdBoss : public GrimholdPlay {
protected:
    // The waves have to be in place before the mode is opened, so they are written here, while
    // opening is left to each test.
    void SetUp() override {
        WriteContent("modes/grimhold/enemies/waves-first.yaml", R"(
baseNumber: 0
Waves:
  - Groups: [{Count: 1, Type: VeryLight, PointDesignation: LeftPointA}]
    Boss: {Count: 1, Type: Boss}
  - Groups: [{Count: 1, Type: VeryLight, PointDesignation: LeftPointA}]
)");
    }

    // Asks the spawner each time, so the result is empty before the boss arrives and again once it
    // is dead and the wave over.
    static Ref<BossPresenter> Boss() { return Spawner().Boss(); }
    // Reads the boss without checking for it, so it may be called only while there is one.
    static bool IsWindingUp() { return Boss()->GetAnimator().CurrentState() == AnimationStates::Attack; }

    /// Waits for the boss to stand at its point, keeping the player where he is.
    void WaitForTheBossToStand() {
        // The order matters, as the second wait reads the boss's position. A failed assertion here
        // ends this helper but not the test that called it.
        ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(Boss()); }, 20));
        ASSERT_TRUE(player.WaitUntil([] { return std::abs(Boss()->Object().Position().X - StandX) < 0.7F; }, 20));
    }

    // Points on the very edge count as visible. The size comes from the default driver options, so
    // the answer holds for a player started with those.
    bool OnScreen(Vec2 world) const {
        const Vec2 at = player.ToScreen(world);
        const Vec2 screen = driver::DriverOptions{}.ScreenSize;
        return at.X >= 0 && at.Y >= 0 && at.X <= screen.X && at.Y <= screen.Y;
    }
};

}  // namespace

TEST_F(GrimholdBoss, ComesLastWalksToItsPointAndThrowsAtThePlayersFloorInCycles) {
    OpenFromMenu();
    Fight();
    ASSERT_TRUE(player.WaitUntil([] { return !Spawner().SpawnedEnemies().empty(); }, 5));
    const double lastEnemy = Time().Now();
    ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(Boss()); }, 2));
    EXPECT_NEAR(Time().Now() - lastEnemy, 0.5, 0.05) << "one cooldown after the last";

    WaitForTheBossToStand();
    EXPECT_TRUE(OnScreen(Boss()->Object().Position() + Vec2{0, 2})) << "the camera frames both";
    EXPECT_TRUE(OnScreen(HeroPosition()));

    // Three cycles: when each wind-up starts and when each ball leaves the hand.
    std::vector<double> windUps;
    std::vector<double> throws;
    // Remembers the balls already counted, since a ball in flight is found again at each poll.
    std::vector<Ref<ProjectilePresenter>> seen;
    bool wasWindingUp = false;
    bool harmlessAtFirst = true;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // Notes only the change into the wind-up, not each poll during it, so one attack gives
            // one time.
            if (IsWindingUp() && !wasWindingUp) windUps.push_back(Time().Now());
            wasWindingUp = IsWindingUp();
            for (const Ref<ProjectilePresenter>& ball : Objects().FindAll<ProjectilePresenter>()) {
                if (std::ranges::find(seen, ball) != seen.end()) continue;
                seen.push_back(ball);
                throws.push_back(Time().Now());
                harmlessAtFirst = harmlessAtFirst && !ball->IsDangerous();
            }
            return throws.size() == 3;
        },
        25));
    // Guards the indexing below, where the first three wind-ups are paired with the three throws.
    ASSERT_GE(windUps.size(), 3U);
    // With a wind-up at 10.0 the ball must leave at about 12.2, and the next wind-up may not start
    // before 15.333, less the tolerance. The cycle has only a lower bound, so a longer pause
    // passes.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(throws[i] - windUps[i], 2.2, 0.05) << i;
    EXPECT_GE(windUps[1] - windUps[0], 5.333 - 0.05);
    EXPECT_GE(windUps[2] - windUps[1], 5.333 - 0.05);
    EXPECT_TRUE(harmlessAtFirst) << "a ball aimed at the ground floor flies harmless until it gets there";
}

TEST_F(GrimholdBoss, ABallComesDownOnThePlayersFloorAndHurtsHim) {
    OpenFromMenu();
    ASSERT_TRUE(WalkTo(4));
    Fight();
    WaitForTheBossToStand();
    const float health = Hero().StatsValue().Health();
    Ref<ProjectilePresenter> ball;
    // The assignment inside the condition is intended: it keeps the ball that ended the wait.
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(ball = Find<ProjectilePresenter>()); }, 8));
    ASSERT_TRUE(player.WaitUntil([&] { return !ball || ball->IsDangerous(); }, 4));
    // Accepts heights from -0.45 to 1.65, around 0.6 for a ball at the ground floor.
    EXPECT_LT(std::abs(ball->Object().Position().Y - 0.6F), 1.05F) << "dangerous only at the height of his floor";
    EXPECT_TRUE(player.WaitUntil([&] { return Hero().StatsValue().Health() < health; }, 5)) << "it rolls in";
    EXPECT_FLOAT_EQ(health - Hero().StatsValue().Health(), 1.5F);
}

/// A wave of the boss alone.
class GrimholdBossAlone : public GrimholdPlay {
protected:
    // With no groups the boss is the wave's sole enemy, so the wave can end only through its
    // death.
    void SetUp() override {
        WriteContent("modes/grimhold/enemies/waves-first.yaml", R"(
baseNumber: 0
Waves:
  - Groups: []
    Boss: {Count: 1, Type: Boss}
  - Groups: [{Count: 1, Type: VeryLight, PointDesignation: RightPointD}]
)");
    }
};

TEST_F(GrimholdBossAlone, ThePlayerTurnsHisGunOnItAndBringsItDown) {
    OpenFromMenu();
    Fight();
    ASSERT_TRUE(KiteUntilTheWaveEnds()) << "the finger closes on the boss and fires";
    EXPECT_FALSE(Spawner().Boss());
    EXPECT_TRUE(Hero().StatsValue().IsAlive());
}

TEST_F(GrimholdBoss, AClimbMovesTheNextThrowToTheFloorAbove) {
    OpenWith(RecordAt(0, 0, 0, 0, 2));  // the second floor bought, and with it the ladder
    ASSERT_TRUE(WalkTo(10, 5, 0.2F));
    Fight();
    WaitForTheBossToStand();
    // Kept so that the search after the climb can tell a later ball from this one, which was aimed
    // at the ground floor.
    Ref<ProjectilePresenter> first;
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(first = Find<ProjectilePresenter>()); }, 8))
        << "one at the ground floor";
    HoldStick({0, 1});
    ASSERT_TRUE(player.WaitUntil([] { return Hero().Movement().CurrentState() == MovementStates::OnLadderTop; }, 6));
    ReleaseStick();
    ASSERT_TRUE(WalkTo(6, 4, 0.3F));
    Ref<ProjectilePresenter> ball;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            for (const auto& thrown : Objects().FindAll<ProjectilePresenter>()) {
                if (thrown != first) ball = thrown;
            }
            return static_cast<bool>(ball);
        },
        8));
    // A ball that vanishes also ends the wait, so the lambda does not read a dead object; the
    // assertion after it then fails the test.
    ASSERT_TRUE(player.WaitUntil([&] { return !ball || ball->IsDangerous(); }, 4));
    ASSERT_TRUE(ball);
    // One floor is six units, so 0.6 becomes 6.6. The accepted range of 5.55 to 7.65 cannot be met
    // by a ball at ground-floor height.
    EXPECT_NEAR(ball->Object().Position().Y, 6.6F, 1.05F) << "the next comes down on the floor he climbed to";
}

TEST_F(GrimholdBoss, KilledInItsWindUpItThrowsNothingAndItsDeathEndsTheWave) {
    OpenFromMenu();
    Fight();
    WaitForTheBossToStand();
    // The light enemy is removed first, which leaves the boss's death as the event that ends the
    // wave.
    for (const auto& enemy : Spawner().SpawnedEnemies()) enemy->StatsDamage().TakeDamage(100, 0);
    ASSERT_TRUE(player.WaitUntil(IsWindingUp, 8));
    // One second into a wind-up of 2.2 the ball is still in the hand, so the kill falls before the
    // throw.
    player.Wait(1);
    // A Ref of its own, because the animation state is read after the death, when the spawner may
    // no longer give the boss out.
    const Ref<BossPresenter> boss = Boss();
    boss->StatsDamage().TakeDamage(1000, 0);
    player.Wait(0.3);
    EXPECT_EQ(boss->GetAnimator().CurrentState(), AnimationStates::Death);
    const auto bars = Objects().FindAll<Bar>();
    EXPECT_TRUE(std::ranges::any_of(bars, [](const Ref<Bar>& bar) {
        return bar->Type() == HealthsBarType::BossHP && !bar->IsShown();
    })) << "its bar is gone";
    EXPECT_TRUE(player.WaitUntil([] { return !Days().IsPredicatedStarted(); }, 3)) << "the wave is over";
    // The throw was due 1.2 seconds after the kill, so by now it would have happened.
    player.Wait(2);
    EXPECT_EQ(Count<ProjectilePresenter>(), 0) << "the ball it was winding up never left its hand";
}

TEST_F(GrimholdBoss, WithThePlayerDownItThrowsNothingAndAfterTheReviveItAttacksAgain) {
    OpenFromMenu();
    Fight();
    WaitForTheBossToStand();
    // The player is struck down between attacks, so that no throw already begun can upset the
    // count of zero.
    ASSERT_TRUE(player.WaitUntil([] { return !IsWindingUp(); }, 8));
    Hero().StatsDamage().TakeDamage(1000, 0);
    // Longer than the 5.333 seconds between wind-ups, so a boss that kept its rhythm would have
    // begun another attack by now.
    player.Wait(7);
    EXPECT_EQ(Count<ProjectilePresenter>(), 0) << "nothing at a fallen player";
    ASSERT_TRUE(player.IsShown("ReviveButton"));
    player.Tap("ReviveButton");
    WatchAd(player);
    EXPECT_TRUE(player.WaitUntil([] { return Count<ProjectilePresenter>() > 0; }, 10)) << "at him again";
}

}  // namespace tarvelo::grimhold
