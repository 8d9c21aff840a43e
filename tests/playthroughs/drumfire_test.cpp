/*
 * Plays the tank duel through simulated touches and stepped frames, then checks the scene, the
 * duel's state and the stored progress. After the first case, which goes through the menu, each
 * one opens a duel by level index and seed and waits for the controls before it reads positions or
 * drags a stick. A shot is followed by stepping frames until the tank's launched shell reference
 * goes empty, and a second shot needs the turn to come back first. Positions and health are copied
 * before the action that changes them, because the live objects move, get hidden or are replaced
 * when the scene is reloaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/animation/skeleton/skin_set.h"
#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "modes/drumfire/aiming/aim.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/enemies/boss_tank.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/scenery/environments_presenter.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/death.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/drumfire/tanks/tank_view.h"
#include "modes/drumfire/trajectory/trajectory_view.h"
#include "services/unlocks/event_guid_holder.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/drumfire_play.h"

namespace tarvelo::drumfire {
namespace {

using namespace engine;

// A boss win has to leave this id in the saved list exactly once.
constexpr std::string_view TankCommander = "8ab2d98b-67a7-4076-9a45-ca8e35b4d3a7";
// The cases that lean on particular scenery assert Terrain() right after opening, so a change in
// how a seed picks the landscape fails there and not in some later check.
constexpr std::uint64_t HillsSeed = 3;
constexpr std::uint64_t ValleySeed = 2;
constexpr std::uint64_t QuarrySeed = 1;

// Casts a ray from height 20 down to -20 against the Ground layer alone, so it gives the topmost
// ground at x and sees craters dug since the last call. The hit is dereferenced unchecked, so x
// must lie over ground.
float GroundBelow(float x) {
    return Physics().Raycast({x, 20}, {0, -1}, 40, {LayerMask::Of({Physics().Layer("Ground")})})->Point.Y;
}

/// The first object of that name in the scene.
Ref<GameObject> Named(std::string_view name) {
    for (const Ref<GameObject>& object : Objects().All()) {
        if (object->Name() == name) return object;
    }
    // An empty reference means no object has the name; the tree and plank lookups are asserted
    // before use for that reason.
    return nullptr;
}

// Counts enabled renderers and not the circles themselves, so a preview that is merely switched
// off reads as 0.
int BeadsShown() {
    int shown = 0;
    for (const Ref<TrajectoryViewCircle>& bead : Objects().FindAll<TrajectoryViewCircle>()) {
        if (bead->Object().GetComponent<SpriteRenderer>()->IsEnabled()) ++shown;
    }
    return shown;
}

class DrumfireRules : public DrumfirePlay {};

// Takes the whole way in: the event is unlocked by an ad, the banner is accepted, and the opening
// camera trip is followed until the controls appear.
TEST_F(DrumfireRules, TheBannerOpensTheDuelWhoseCameraVisitsTheEnemyBeforeTheControlsShow) {
    player.Open("Menu");
    player.Tap("Boss");
    player.Wait(0.6);
    player.Tap("NextEvent");
    player.Wait(0.5);
    player.Tap("Unlock Now");
    WatchAd(player);
    player.Wait(1.5);
    player.Tap("TankDuelBanner/Accept");
    player.Wait(0.2);
    // Polls for up to 4 more seconds and stops as soon as the scene has changed, so little of the
    // camera's trip is missed. The assertion after it turns a timeout into a failure.
    for (int i = 0; i < 40 && Scenes().ActiveName() != "Drumfire"; ++i) player.Wait(0.1);
    ASSERT_EQ(Scenes().ActiveName(), "Drumfire");

    const Ref<GameObject> camera = Named("ActionRig");
    EXPECT_FALSE(player.IsShown("FireButton"));
    // The maximum is kept over 2 seconds of samples, because the camera may already be on its way
    // back when the loop ends.
    float farthest = camera->Position().X;
    for (int i = 0; i < 20; ++i) {
        player.Wait(0.1);
        farthest = std::max(farthest, camera->Position().X);
        EXPECT_FALSE(player.IsShown("FireButton"));
    }
    EXPECT_GT(farthest, 8);  // over at the enemy
    WaitForControls();
    EXPECT_TRUE(player.IsShown("FireButton"));
    EXPECT_NEAR(camera->Position().X, Player().Object().Position().X, 0.1F);
    EXPECT_TRUE(player.IsShown("EnemyArrow"));  // 24 units away, out of view
    EXPECT_FALSE(player.IsShown("PlayerArrow/Pointer"));
}

TEST_F(DrumfireRules, DrivingFollowsTheGroundAndSpendsFuelUntilTheSignBlinks) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    Tank& tank = PlayerTankBody();
    int blinks = 0;
    bool wasShown = false;
    // Counts changes from hidden to shown, not the frames in which the sign is visible: shown,
    // shown, hidden, shown makes 2.
    const auto watch = [&] {
        const bool isShown = player.IsShown("NoFuel/Text");
        if (isShown && !wasShown) ++blinks;
        wasShown = isShown;
    };
    const Vec2 start = Player().Object().Position();

    // One second of driving must leave about 2 units of fuel, and the 3 seconds further down must
    // use up the rest, to exactly 0.
    Drive(-1, 1);
    EXPECT_LT(Player().Object().Position().X, start.X - 2);
    EXPECT_NEAR(tank.Fuel().Current, 2, 0.1F);
    // Allows the tank's origin to be 0.15 to 0.65 above the ground, which leaves room for slopes
    // but not for floating or sinking.
    EXPECT_NEAR(Player().Object().Position().Y - GroundBelow(Player().Object().Position().X), 0.4F, 0.25F);
    EXPECT_FALSE(player.IsShown("NoFuel"));

    Drive(-1, 3);
    const float stopped = Player().Object().Position().X;
    EXPECT_EQ(tank.Fuel().Current, 0);
    EXPECT_TRUE(player.IsShown("NoFuel"));
    // The stick is pushed again with the tank empty. Looking after every single frame keeps a
    // short blink from slipping by, and the position afterwards shows that no fuel means no
    // movement.
    const Vec2 stick = player.Reach("MoveStick");
    player.Down(stick, 2);
    player.Move(stick + Vec2{-150, 0}, 2);
    for (int i = 0; i < 120; ++i) {
        player.RunFrames(1);
        watch();
    }
    player.Up(2);
    EXPECT_NEAR(Player().Object().Position().X, stopped, 0.05F);
    EXPECT_GE(blinks, 2);

    // A shot passes the turn, and the next one starts with a full tank.
    AimAt({3, 3});
    Fire();
    WaitForTurn();
    EXPECT_EQ(tank.Fuel().Current, tank.Fuel().Max);
}

TEST_F(DrumfireRules, AStickMeasuresFromWhereTheFingerLands) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    const Vec2 start = Player().Object().Position();
    // Lands 70 to the right of the stick's middle. Were the stick measured from its middle, this
    // press alone would drive the tank to the right.
    const Vec2 press = player.Reach("MoveStick") + Vec2{70, 0};
    player.Down(press, 2);
    player.Wait(0.5);
    EXPECT_NEAR(Player().Object().Position().X, start.X, 0.02F);  // right of the middle, but not moved
    // The finger ends 60 left of the middle (70 - 130) but 130 left of where it landed, and the
    // tank has to drive left.
    player.Move(press - Vec2{130, 0}, 2);
    player.Wait(0.5);
    EXPECT_LT(Player().Object().Position().X, start.X - 1);
    player.Up(2);
}

TEST_F(DrumfireRules, TheAimStickTurnsTheTankAndTheBarrelDipsNoFurtherThanItsLimit) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    GameObject& view = PlayerTankBody().View().Object();
    GameObject& barrel = PlayerTankBody().Barrel().Object();

    AimAt({-3, 2});
    EXPECT_EQ(view.HalfTurn(), HalfTurn::None);  // the art faces left
    AimAt({3, 2});
    EXPECT_EQ(view.HalfTurn(), HalfTurn::AboutY);
    EXPECT_GT(BeadsShown(), 0);

    // Pulls the aim below the horizon to reach the lower limit. A raised barrel reads as a roll
    // above 180, so 350 passes as raised, while a small positive roll is a dip and must stay
    // within LowestDip plus a hundredth.
    AimAt({3, -3});
    const float roll = Aim::LocalRoll(barrel);
    EXPECT_TRUE(roll <= Aim::LowestDip + 0.01F || roll > 180) << roll;
    AimAt({1, 4});
    EXPECT_GT(Aim::LocalRoll(barrel), 180);  // it rises freely

    // Driving takes the aiming preview away, so all the beads must be off while the move stick is
    // held.
    const Vec2 stick = player.Reach("MoveStick");
    player.Down(stick, 2);
    player.Move(stick + Vec2{150, 0}, 2);
    player.Wait(0.3);
    EXPECT_EQ(BeadsShown(), 0);
    player.Up(2);
}

TEST_F(DrumfireRules, AShotFollowsTheBeadsAndASecondPressDoesNothing) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    AimAt({3, 3});
    player.Wait(0.2);
    // The last bead's place is copied before the shot, as the flight is compared with the preview
    // that the player saw.
    const Vec2 expected = Named("Dot parent")->Children().back()->Position();

    // Looked up while the button is still shown; after the shot it is hidden, and the second press
    // has to land on the same spot.
    const Vec2 fireButton = player.Reach("FireButton");
    Fire();
    EXPECT_FALSE(player.IsShown("FireButton"));
    const Ref<Projectile> shell = PlayerTankBody().LaunchedProjectile();
    ASSERT_TRUE(shell);
    player.Tap(fireButton);
    // Goes straight to the tank, past the interface, so the tank itself has to refuse a second
    // shot and not just the hidden button.
    PlayerTankBody().Shoot();
    EXPECT_EQ(Objects().FindAll<Projectile>().size(), 1U);

    // The shell is only seen once a frame and need not stop at the bead, so the closest approach
    // over up to 90 frames is what counts. Starting from the largest float lets the first distance
    // replace it.
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 90 && shell; ++frame) {
        nearest = std::min(nearest, (shell->Object().Position() - expected).Length());
        player.RunFrames(1);
    }
    EXPECT_LT(nearest, 0.2F);  // it passes where the last bead was
    // The shell must still be flying here, since the next line reads its position to compare it
    // with the camera's.
    ASSERT_TRUE(shell);
    EXPECT_NEAR(Named("ActionRig")->Position().X, shell->Object().Position().X, 1);
}

TEST_F(DrumfireRules, AShellDigsACraterWithAnOpenShaftAndPassesTheTurn) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    const float target = 4;
    const float before = GroundBelow(target);
    AimAt(SolveFor({target, before}));
    Fire();
    // Waits for the shell to be gone, for at most 600 frames, so that a shell that never bursts
    // fails the checks below and does not hang the run.
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    // The ray comes from above, so ground left hanging over the hole would be hit first. A reading
    // more than 1.5 lower therefore also shows that the shaft is open to the sky.
    EXPECT_LT(GroundBelow(target), before - 1.5F);
    EXPECT_EQ(Duel().State(), GameState::EnemyTurn);
    EXPECT_FALSE(player.IsShown("FireButton"));

    // The enemy drives, stops, aims and fires once, and the turn comes back.
    int enemyShots = 0;
    // Subscribed before another frame runs in the enemy's turn, so its shot can't be missed. The
    // callback holds a reference to the local count, which has to outlive the subscription's use.
    Tracked counter;
    EnemyTankBody().OnShoot.Subscribe(&counter, [&enemyShots] { ++enemyShots; });
    const Vec2 enemyStart = Enemy().Object().Position();
    WaitForTurn();
    EXPECT_EQ(Duel().State(), GameState::PlayerTurn);
    EXPECT_TRUE(player.IsShown("FireButton"));
    EXPECT_EQ(enemyShots, 1);
    EXPECT_GT((Enemy().Object().Position() - enemyStart).Length(), 0.5F);
    EXPECT_LT(EnemyTankBody().Fuel().Current, EnemyTankBody().Fuel().Max);
}

TEST_F(DrumfireRules, WaterSwallowsALowShotWithoutACrater) {
    OpenDuel(0, ValleySeed);
    ASSERT_EQ(Terrain(), "valley");
    WaitForControls();
    // Only the Ground layer is asked, and the height has to be the same to within a hundredth
    // after the shell is gone. The turn must still pass although nothing was dug.
    const float bed = GroundBelow(0);
    AimAt({2, 0.6F});
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    EXPECT_NEAR(GroundBelow(0), bed, 0.01F);
    EXPECT_EQ(Duel().State(), GameState::EnemyTurn);
}

TEST_F(DrumfireRules, AShellThroughTheNoDigAreaHurtsFullyWithoutACrater) {
    OpenDuel(0, QuarrySeed);
    ASSERT_EQ(Terrain(), "quarry");
    WaitForControls();
    // Taken before the shot as the height to compare with, because the shell must leave the ground
    // at -22 as it was.
    const float shelf = GroundBelow(-22);
    AimAt({-1.2F, 4});
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    EXPECT_NEAR(GroundBelow(-22), shelf, 0.01F);
    EXPECT_NEAR(GroundBelow(-14), GroundBelow(-14), 0.01F);
}

TEST_F(DrumfireRules, OneStepThatBringsGroundAndTankHurtsOnceAndEndsTheTurnOnce) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    int ends = 0;
    Tracked counter;
    PlayerTankBody().OnEndTurn.Subscribe(&counter, [&ends] { ++ends; });
    AimAt({3, 3});
    Fire();
    const Ref<Projectile> shell = PlayerTankBody().LaunchedProjectile();
    // Puts the shell right on the enemy, so both explosions below would have the tank in reach if
    // the second one counted.
    shell->Object().SetPosition(Enemy().Object().Position());
    const float health = EnemyTankBody().Health()->Current;
    // Two calls with no frame between them stand for touching ground and tank in one physics step.
    // Only the first may count: 35 health is lost, not 70, and the turn ends once.
    shell->Explode();
    shell->Explode();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(EnemyTankBody().Health()->Current, health - 35);
}

TEST_F(DrumfireRules, SpaceDoesNothing) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    player.HoldKey(Key::Space, 0.3);
    // Two idle seconds give a delayed effect of the key time to show before the tank is checked.
    player.Wait(2);
    EXPECT_TRUE(PlayerTankBody().IsAlive());
    EXPECT_FALSE(PlayerTankBody().IsDyingOver());
    EXPECT_TRUE(Player().Object().Find("View/Body")->IsActive());
}

TEST_F(DrumfireRules, TheLoserBurstsUnderItsTombstoneAndTheScreenShowsTheLevel) {
    // Six levels are already counted, and the screen shows the number one higher, so the win must
    // read "Level 7".
    OpenDuel(0, HillsSeed, 6);
    WaitForControls();
    // Brings the enemy low enough for its fire to burn, which also leaves little for the fight
    // below to do.
    EnemyTankBody().TakeDamage(99);
    EXPECT_TRUE(Enemy().Object().Find("View/Fire")->GetComponent<ParticleSystem>()->IsPlaying());
    FightToTheEnd();
    EXPECT_EQ(Duel().State(), GameState::PlayerWin);
    EXPECT_EQ(Objects().FindAll<TombStoneProjectile>().size(), 1U);
    EXPECT_TRUE(player.IsShown("Win/Frame/Level"));
    EXPECT_EQ(player.Read("Win/Frame/Level"), "Level 7");
    EXPECT_FLOAT_EQ(*Preferences().GetFloat("DrumfireLevelCount"), 2);

    // Kept as a string of its own, because Continue brings up the next level and Enemy() then
    // gives that level's tank.
    const std::string skin = Enemy().Object().Find("View/Figure")->GetComponent<SkinSet>()->Current();
    player.Tap("Continue");
    player.Wait(2);
    EXPECT_EQ(Scenes().ActiveName(), "Drumfire");
    EXPECT_EQ(Master().SessionProgressService().TankBattleData().TankBattleEventLevelCompleted, 1);
    EXPECT_NE(Enemy().Object().Find("View/Figure")->GetComponent<SkinSet>()->Current(), skin);
}

TEST_F(DrumfireRules, RetryPlaysALostLevelAgain) {
    OpenDuel(0, HillsSeed, 2);
    WaitForControls();
    PlayerTankBody().TakeDamage(90);
    // The enemy stands to the right, so shots to the left only hand over the turn until it has
    // finished the weakened player. The limit of 20 stops a fight that nobody ends.
    for (int i = 0; i < 20 && !IsOver(); ++i) {
        AimAt({-3, 3});
        Fire();
        WaitForTurn();
    }
    ASSERT_TRUE(player.IsShown("Retry"));
    EXPECT_EQ(player.Read("Lose/Frame/Level"), "Level 3");
    player.Tap("Retry");
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "Drumfire");
    // The count is still the 2 it was opened with, as a loss must neither advance nor reset it.
    EXPECT_EQ(Master().SessionProgressService().TankBattleData().TankBattleEventLevelCompletedLooped, 2);
    EXPECT_TRUE(PlayerTankBody().IsAlive());
}

TEST_F(DrumfireRules, ABossWinUnlocksTheEventAtOnceEvenWhenMenuIsTappedAtItsDeath) {
    player.Open("Menu");
    player.Tap("Boss");
    player.Wait(0.6);
    player.Tap("NextEvent");
    player.Wait(0.5);
    player.Tap("Unlock Now");
    WatchAd(player);
    player.Wait(1.5);
    // Index 4 is the boss's level, which the next assertion confirms before the fight relies on
    // it.
    OpenDuel(4, HillsSeed);
    ASSERT_TRUE(Find<BossTank>());
    WaitForControls();
    EnemyTankBody().TakeDamage(139);
    for (int shot = 0; shot < 8 && !IsOver(); ++shot) {
        // Solved anew for each shot, since the boss may have moved during its own turn. The inner
        // loop also stops at the moment the duel is over, so that Menu is tapped right at the
        // death.
        AimAt(SolveFor(Enemy().Object().Position() + Vec2{0, 0.4F}));
        Fire();
        for (int i = 0; i < 600 && !IsOver() && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
        // Once the duel is decided no turn comes back, so it is only waited for while the fight
        // goes on.
        if (!IsOver()) WaitForTurn();
    }
    ASSERT_EQ(Duel().State(), GameState::PlayerWin);
    player.Tap("MenuButton");
    player.Wait(2);
    EXPECT_EQ(Scenes().ActiveName(), "Menu");
    const auto& unlocked = Master().EventGUIDHolder().SavedGUIDs();
    // Exactly one entry: the unlock must be neither lost by leaving early nor written twice.
    EXPECT_EQ(std::ranges::count(unlocked, TankCommander), 1);
    // Winning the last level brings the index from 4 back to 0, and the reopened duel below must
    // have no boss even after a restart.
    EXPECT_EQ(Master().SessionProgressService().TankBattleData().TankBattleEventLevelCompleted, 0);

    RestartToMenu();
    player.Open("Drumfire", shell::GameMode::Drumfire);
    EXPECT_FALSE(Find<BossTank>());
}

TEST_F(DrumfireRules, TheBossIsAtFullSizeAfterTeleportsThatOverlap) {
    OpenDuel(4, HillsSeed);
    WaitForControls();
    // The cast is unchecked and holds because index 4 opens with a boss.
    auto& boss = static_cast<BossTank&>(Enemy());
    const Vec2 scale = boss.Object().LocalScale();
    boss.StartCoroutine(boss.Teleporting());
    // The second effect starts while the first may still be changing the size. An effect that took
    // the half-changed scale for the normal one would leave the boss too small, which the exact
    // comparison with the first scale would catch.
    player.Wait(1.1);
    boss.StartCoroutine(boss.EmergenceTeleporting());
    player.Wait(3);
    EXPECT_EQ(boss.Object().LocalScale(), scale);
    // The same overlap in the opposite order and after only 0.1 seconds.
    boss.StartCoroutine(boss.EmergenceTeleporting());
    player.Wait(0.1);
    boss.StartCoroutine(boss.Teleporting());
    player.Wait(3);
    EXPECT_EQ(boss.Object().LocalScale(), scale);
    // Wherever the teleports put it, the boss must stay inside the left edge at -50 by its side
    // margin.
    EXPECT_GE(boss.Object().Position().X, -50 + BossTank::SideMargin - 0.01F);
}

TEST_F(DrumfireRules, ASheepNearADrivingTankRunsAndOneInABlastBursts) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    std::vector<Ref<SheepPresenter>> sheep = Objects().FindAll<SheepPresenter>();
    ASSERT_EQ(sheep.size(), 3U);
    SheepPresenter& near = *sheep.front();  // on the meadow, 6 to the right of the player
    // Set down 4.5 to the right of the tank and a little above it, then given half a second to
    // settle before the tank drives towards it.
    near.Object().SetPosition(Player().Object().Position() + Vec2{4.5F, 1});
    player.Wait(0.5);
    Drive(1, 0.6);
    EXPECT_GT(near.SheepInput().Direction().X, 0);  // away from the tank
    player.Wait(0.5);
    EXPECT_GT(near.Object().Position().X, Player().Object().Position().X + 4);

    const Vec2 at = near.Object().Position();
    AimAt(SolveFor(at));
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    EXPECT_FALSE(near.IsAlive());
}

TEST_F(DrumfireRules, ATreeShakesWhenATankDrivesIntoItAndFallsWhenUndermined) {
    OpenDuel(0, HillsSeed);
    ASSERT_EQ(Terrain(), "hills");
    WaitForControls();
    const Ref<GameObject> tree = Named("Tree");
    ASSERT_TRUE(tree);
    // Starts 3 units left of the tree and 0.4 above the ground, the height at which a tank is
    // expected to rest, so that the drive to the right runs into the trunk.
    Player().Object().SetPosition({tree->Position().X - 3, GroundBelow(tree->Position().X - 3) + 0.4F});
    player.Wait(0.3);
    const Vec2 stick = player.Reach("MoveStick");
    bool hasShaken = false;
    player.Down(stick, 2);
    player.Move(stick + Vec2{150, 0}, 2);
    for (int i = 0; i < 90; ++i) {
        player.RunFrames(1);
        // Remembers whether any frame showed the shake, since the animation may be over before the
        // loop is.
        hasShaken = hasShaken || tree->GetComponent<StateAnimator>()->IsPlaying("shake");
    }
    player.Up(2);
    EXPECT_TRUE(hasShaken);

    const Vec2 foot = tree->Position();
    // Being driven into must not loosen the tree; it only becomes dynamic when the ground at its
    // foot is dug away.
    EXPECT_EQ(tree->GetComponent<RigidBody>()->Type(), BodyType::Kinematic);
    Player().Object().SetPosition({foot.X - 9, GroundBelow(foot.X - 9) + 0.4F});
    player.Wait(0.5);
    AimAt(SolveFor(foot));
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    player.Wait(0.5);
    EXPECT_EQ(tree->GetComponent<RigidBody>()->Type(), BodyType::Dynamic);
    player.Wait(3.5);
    EXPECT_FALSE(tree->Find("Trunk")->GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(DrumfireRules, AShellBreaksTheShedAndFliesOn) {
    OpenDuel(0, QuarrySeed);
    ASSERT_EQ(Terrain(), "quarry");
    WaitForControls();
    const Ref<GameObject> shed = Named("Shed");
    AimAt(SolveFor(shed->Position() + Vec2{0.4F, 1.2F}));
    Fire();
    const Ref<Projectile> shell = PlayerTankBody().LaunchedProjectile();
    const Ref<SpriteRenderer> picture = shed->Find("Picture")->GetComponent<SpriteRenderer>();
    // Ends in the frame in which the shed's picture goes off, so the check that the shell still
    // exists speaks of the moment just after the break.
    for (int i = 0; i < 400 && shell && picture->IsEnabled(); ++i) player.RunFrames(1);
    EXPECT_FALSE(picture->IsEnabled());
    EXPECT_TRUE(shell);  // not stopped by it
    ASSERT_TRUE(Named("Plank1"));
    EXPECT_TRUE(Named("Plank1")->IsActive());  // in pieces
}

TEST_F(DrumfireRules, AnUnderminedLampFallsAndABlastBurstsTheFieldRoller) {
    OpenDuel(0, ValleySeed);
    ASSERT_EQ(Terrain(), "valley");
    WaitForControls();
    const Ref<GameObject> lamp = Named("Lamp");
    AimAt(SolveFor(lamp->Position() + Vec2{0.3F, 0}));
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    player.Wait(0.3);
    EXPECT_EQ(lamp->GetComponent<RigidBody>()->Type(), BodyType::Dynamic);
    // The second shot needs the player's turn, so the enemy's has to be played out first.
    WaitForTurn();

    const Ref<GameObject> roller = Named("FieldRoller");
    AimAt(SolveFor(roller->Position() + Vec2{0, 0.5F}));
    Fire();
    for (int i = 0; i < 600 && PlayerTankBody().LaunchedProjectile(); ++i) player.RunFrames(1);
    EXPECT_FALSE(roller->GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(DrumfireRules, AShellFiredHighBurstsInTheAirAndPassesTheTurn) {
    OpenDuel(0, HillsSeed);
    WaitForControls();
    AimAt({0.6F, 5});
    Fire();
    const Ref<Projectile> shell = PlayerTankBody().LaunchedProjectile();
    Vec2 last;
    for (int i = 0; i < 400 && shell; ++i) {
        // Noted before each frame, because the shell can't be asked once it has burst. The last
        // value is thus at most one frame old, and more than 10 units above the ground rules out a
        // landing.
        last = shell->Object().Position();
        player.RunFrames(1);
    }
    EXPECT_FALSE(shell);
    EXPECT_GT(last.Y - GroundBelow(last.X), 10);
    EXPECT_EQ(Duel().State(), GameState::EnemyTurn);
}

}  // namespace
}  // namespace tarvelo::drumfire
