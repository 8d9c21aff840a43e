/*
 * Plays the puzzle levels by aiming, releasing and waiting, and follows each shot from the laser
 * sight through the bullets to the ammo icons and the enemies left alive. When the shots run out,
 * the tests take the ways on from there: more shots for a video, a restart or the way home. A last
 * parametrised test leaves each level untouched and expects nothing to change.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "sandbox/characters/character.h"
#include "sandbox/scene/puzzles/laser_sight.h"
#include "sandbox/scene/puzzles/level_ammo.h"
#include "sandbox/scene/puzzles/level_ammo_ui.h"
#include "sandbox/scene/puzzles/puzzle_bullet.h"
#include "sandbox/scene/puzzles/puzzle_level_enemies.h"
#include "sandbox/scene/windows/win_window.h"
#include "support/ads.h"
#include "support/level_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

// The first and last of these ids also bound the levels that the parametrised suite at the end
// runs through.
constexpr int FirstShots = 301;
constexpr int Ricochet = 303;
constexpr int Buckshot = 305;

// In the first puzzle.
constexpr Vec2 Floor{-4, 0};
// Heights are counted from the ground, which is why the check on the laser's dot adds `GroundY` to
// reach a world position.
constexpr Vec2 FarEnemy{8.8F, 2.45F};
constexpr Vec2 MiddleEnemy{3.6F, 6.2F};
constexpr Vec2 HighEnemy{-2, 8.7F};

class Puzzles : public LevelPlay {
protected:
    /// Nothing while they are hidden.
    static std::optional<int> AmmoIcons() {
        const Ref<LevelAmmoUI> ammo = Find<LevelAmmoUI>();
        // Hidden icons give `nullopt` and not 0, so a test can tell an ammo display that is gone
        // from one that is empty.
        if (!ammo) return std::nullopt;
        const auto icons = ammo->Object().Find("Bullets")->Children();
        return static_cast<int>(std::ranges::count_if(icons, [](const auto& icon) { return icon->IsActive(); }));
    }

    static int LivingEnemies() {
        const auto enemies = Objects().FindAll<PuzzleLevelEnemy>();
        return static_cast<int>(
            std::ranges::count_if(enemies, [](const auto& enemy) { return !enemy->Character()->IsDead(); }));
    }

    void Waste(int shots) {
        for (int shot = 0; shot < shots; ++shot) ShootAt(Floor, 0.3);
    }

    void RunOutOfAmmo() {
        // The icons must be showing when this is called, since the optional is dereferenced
        // unchecked. The wait afterwards gives the offer time to appear.
        Waste(*AmmoIcons());
        player.Wait(2.5);
    }
};

TEST_F(Puzzles, HoldingShowsTheLaserAndReleasingFires) {
    OpenLevel(FirstShots);
    EXPECT_EQ(AmmoIcons(), 5);
    EXPECT_FALSE(Find<LaserSight>());

    AimAt(FarEnemy);
    ASSERT_TRUE(Find<LaserSight>());
    EXPECT_TRUE(IsNear(Find<LaserSight>()->Object().Find("Dot")->Position(), FarEnemy + Vec2{-0.4F, GroundY}, 0.3F));
    EXPECT_EQ(Count<PuzzleBullet>(), 0);

    player.Up();
    EXPECT_FALSE(Find<LaserSight>());
    EXPECT_EQ(Count<PuzzleBullet>(), 1);
    EXPECT_EQ(AmmoIcons(), 4);

    player.Wait(1);
    EXPECT_EQ(Count<PuzzleBullet>(), 0);
    EXPECT_EQ(LivingEnemies(), 2);
}

TEST_F(Puzzles, DraggingLeavesTheViewAloneAndAReleaseOverAButtonFiresNothing) {
    OpenLevel(FirstShots);
    const Rect view = Camera::Main()->View();

    // The finger goes down over the scene but comes up over the time button, so the shot has to be
    // dropped and its bullet kept.
    player.Drag({900, 400}, player.Reach("Left/Time"), 0.5);
    player.Wait(0.5);

    EXPECT_EQ(AmmoIcons(), 5);
    EXPECT_EQ(Camera::Main()->View(), view);
}

TEST_F(Puzzles, RunningOutOffersMoreAndAWinOverTheBudgetEarnsNoStars) {
    OpenLevel(FirstShots);
    Waste(5);
    ShootAt(FarEnemy, 0.8);
    // The five bullets went into the floor, so this sixth shot comes from an empty gun and must
    // hit nobody. The offer follows only after a further delay.
    EXPECT_EQ(LivingEnemies(), 3);
    EXPECT_FALSE(player.IsShown("MoreShots"));

    player.Wait(1);
    EXPECT_EQ(AmmoIcons(), std::nullopt);
    player.Tap("MoreShots");
    WatchAd(player);
    player.Wait(0.5);
    EXPECT_EQ(AmmoIcons(), 3);

    // The last bullet wins it, so the gun's being empty no longer counts.
    for (const Vec2 enemy : {FarEnemy, MiddleEnemy, HighEnemy}) ShootAt(enemy);
    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(FilledSlots(), 0);
    EXPECT_FALSE(player.IsShown("MoreShots"));
}

TEST_F(Puzzles, WithoutTheVideoThereIsARestartOrTheWayHome) {
    OpenLevel(FirstShots);
    RunOutOfAmmo();
    player.Tap("NoThanks");
    player.Wait(0.5);
    TapAndReload("PuzzleRestart");
    EXPECT_EQ(LevelId(), FirstShots);
    EXPECT_EQ(AmmoIcons(), 5);

    RunOutOfAmmo();
    // The second way round takes the offer but closes the video early, which must lead to the same
    // choice as declining it.
    player.Tap("MoreShots");
    CloseAd(player);
    player.Wait(0.5);
    TapAndReload("PuzzleHome");
    EXPECT_EQ(LevelId(), 0);
}

TEST_F(Puzzles, ALateWinTakesTheOfferAway) {
    OpenLevel(FirstShots);
    ShootAt(FarEnemy);
    ShootAt(MiddleEnemy);
    // With no wait after the last shot, its bullet is still on the way when the loss is forced
    // below. The offer is therefore up before the win arrives and has to be withdrawn.
    ShootAt(HighEnemy, 0);
    Find<LevelAmmoController>()->LevelLost();
    ASSERT_TRUE(player.IsShown("MoreShots"));

    ASSERT_TRUE(AwaitWin());
    EXPECT_FALSE(player.IsShown("MoreShots"));
}

TEST_F(Puzzles, ABulletBouncesTwiceAndSparesItsShooter) {
    OpenLevel(Ricochet);
    // The short wait keeps the bullet alive for the `Find` that follows.
    ShootAt({-0.9F, 1.95F}, 0.1);
    const Ref<PuzzleBullet> bullet = Find<PuzzleBullet>();
    ASSERT_TRUE(bullet);

    int bounces = 0;
    float heading = 1;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // A bounce is counted when the bullet's horizontal direction flips, starting from
            // rightwards. The reference empties when the bullet is destroyed, which ends the wait;
            // the check on `bullet` keeps the dead object from being read.
            if (bullet && Sign(bullet->Object().Right().X) != heading) {
                heading = -heading;
                ++bounces;
            }
            return !bullet;
        },
        3));

    EXPECT_EQ(bounces, 2);
    EXPECT_FALSE(std::ranges::any_of(Objects().FindAll<Character>(), [](const auto& one) { return one->IsDead(); }));
}

TEST_F(Puzzles, AShotgunSpendsOneShotOnALopsidedFanOfFive) {
    OpenLevel(Buckshot);
    AimAt({9, 5});
    // The angle has to be read before the release, because the laser sight disappears with the
    // shot.
    const float aim = Find<LaserSight>()->Object().Right().Angle();
    player.Up();

    const auto pellets = Objects().FindAll<PuzzleBullet>();
    const std::array fan{24.4F, 13.5F, 1.5F, -10.6F, -21.8F};
    ASSERT_EQ(pellets.size(), fan.size());
    for (std::size_t i = 0; i < fan.size(); ++i) {
        // Pellets are matched by position in the list, from the highest angle to the lowest, each
        // relative to the aim. The fan is uneven: 24.4 to one side but 21.8 to the other.
        EXPECT_NEAR(pellets[i]->Object().GetComponent<RigidBody>()->Velocity().Angle() - aim, fan[i], 0.5F);
    }
    EXPECT_EQ(AmmoIcons(), 2);
}

class EveryPuzzle : public Puzzles, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPuzzle, WaitsForThePlayer) {
    OpenLevel(GetParam());
    const int enemies = Count<PuzzleLevelEnemy>();
    const std::optional<int> ammo = AmmoIcons();
    // Without an enemy in the level, the comparison after the wait would pass while proving
    // nothing.
    ASSERT_GT(enemies, 0);

    player.Wait(30);

    EXPECT_EQ(LivingEnemies(), enemies);
    EXPECT_EQ(AmmoIcons(), ammo);
    EXPECT_FALSE(Find<WinWindow>());
}

// `Range` leaves out its end, so the added 1 brings in the last level: 301 to 305.
INSTANTIATE_TEST_SUITE_P(Levels, EveryPuzzle, ::testing::Range(FirstShots, Buckshot + 1),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvelo
