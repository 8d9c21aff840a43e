/*
 * Plays Tolvern through a simulated finger and checks its timings, damage, panels and saves
 * against fixed numbers. TolvernRules holds lookups that find the live scene objects afresh at
 * each call, so they still work after a scene reload; TolvernBoss builds on it and starts each of
 * its tests with a boss already standing in place. Many tests open a level, stop its waves and
 * spawn their own enemies, so the numbers depend on nothing but what they placed. Game time moves
 * through the player's waits, and a pair of waits often brackets an event: not yet after the
 * first, done after the second.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/screen_reader.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "modes/tolvern/boss/boss_attacker.h"
#include "modes/tolvern/boss/boss_enemy_presenter.h"
#include "modes/tolvern/enemies/enemy_attacker.h"
#include "modes/tolvern/enemies/enemy_presenter.h"
#include "modes/tolvern/enemies/mutant_enemy_presenter.h"
#include "modes/tolvern/hud/tolvern_hud.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "modes/tolvern/throwables/regular_grenade.h"
#include "sandbox/scene/progress/object_access.h"
#include "shell/progress/event_data.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/tolvern_play.h"

namespace tarvelo::tolvern {
namespace {

using namespace engine;
using enum TolvernEnemiesType;

// Looked for both in the saved list of GUIDs and in the sandbox's unlock check, so a change of
// this id has to hold for both places.
constexpr const char* SheriffId = "3438e42c-7185-4ec6-959f-4714c19835ad";
constexpr Vec2 Sky{4, 6};  // where a volley meets nothing but the walls

class TolvernRules : public TolvernPlay {
protected:
    // Returned by value, so a result is a snapshot; call it again after a win to see the new
    // progress.
    static shell::TolvernData Saved() { return Master().SessionProgressService().TolvernData(); }
    static float FigureX() { return Figure().Object().Position().X; }
    // The position of the camera's parent, which volleys and bursts displace. Tests store it at
    // rest and compare against that.
    static Vec2 CameraRig() { return Objects().Find<CompositeRootTolvern>()->Camera()->Object().Parent()->Position(); }
    static float PlayAlpha() { return Hud().Object().Find("SafeArea/Play")->GetComponent<CanvasGroup>()->Alpha(); }

    /// Where an object of the interface is, as the driver counts pixels.
    static Vec2 OnScreen(const std::string& path) {
        // The bounds count Y the other way up from the driver, so it is turned over within a
        // height of 720: a centre at Y 100 becomes 620.
        const Vec2 centre = driver::ScreenBoundsOf(*Hud().Object().Find(path)).Centre();
        return {centre.X, 720 - centre.Y};
    }

    // Read as binary so that two saves can be compared byte for byte. A file that cannot be opened
    // gives an empty string.
    std::string SaveFile() const {
        std::ifstream file(player.DataDirectory() / "Progress.gd", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    /// Kills every enemy of the waves once it is well into the street, until the level is won. Returns the seconds
    /// from the last death to the win.
    double KillEveryoneAsTheyCome(double seconds) {
        // Stays 0 if nothing is ever killed, and the result is then the whole clock reading
        // instead of a delay.
        double lastDeath = 0;
        // The condition does the killing itself: WaitUntil keeps calling it, and each call strikes
        // whoever has arrived before it asks about the win.
        const auto killed = [&lastDeath] {
            for (const auto& enemy : Enemies()) {
                // Skipping the dead keeps their bodies from pushing lastDeath forward; enemies
                // beyond X 10 are left to walk further in.
                if (enemy->IsDead() || enemy->Object().Position().X > 10) continue;
                // A boss loses one head to a hit, however large, so it falls over several calls,
                // and lastDeath ends on the hit that took the last head.
                enemy.As<IDamagable>()->TakeDamage(1000, DamageType::Bullet);
                lastDeath = Time().Now();
            }
            return IsWon();
        };
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded as
        // a failure and the test goes on.
        EXPECT_TRUE(player.WaitUntil(killed, seconds));
        return Time().Now() - lastDeath;
    }

    // Far more than the figure's full health of 20, so one call is enough from any health, unless
    // the figure has just been revived and still ignores damage.
    void Die() { Figure().TakeDamage(1000); }

    // A failed ASSERT in here leaves this helper but not the test that called it.
    void Revive() {
        ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("Revive"); }, 3));
        player.Tap("Revive");
        WatchAd(player);
    }
};

// Takes the long way in, through the menu, the video that unlocks the event and its banner, and
// then checks what a first level starts with.
TEST_F(TolvernRules, TheLastStandBannerOpensTheFirstLevel) {
    player.Open("Menu");
    player.Tap("WaveDefence");
    player.Wait(0.6);
    player.Tap("Unlock Now");
    WatchAd(player);
    player.Wait(1.5);
    player.Tap("WaveDefenceBanner/Accept");
    player.Wait(1);
    ASSERT_EQ(Scenes().ActiveName(), "Tolvern");

    EXPECT_EQ(player.Read("Level/Label"), "1");
    EXPECT_EQ(HealthShown(), 1);
    EXPECT_EQ(LoadedIcons(), 8);
    EXPECT_EQ(Hud().Ammo().Count(), 8);
    EXPECT_EQ(player.Read("Items/Grenade/Badge/Count"), "1");
    EXPECT_EQ(player.Read("Items/Molotov/Badge/Count"), "0");
    EXPECT_EQ(player.Read("Items/FreezeBomb/Badge/Count"), "0");

    // From the scene's first frame.
    Scenes().Load("Tolvern");
    // The waits above have already used up part of the level, so it is loaded anew and timed from
    // the moment its handler exists. The first enemy must then come between 1.9 and 2.1 seconds.
    ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(Find<LevelsHandler>()); }, 1));
    player.Wait(1.9);
    EXPECT_EQ(Enemies().size(), 0U);
    player.Wait(0.2);
    EXPECT_EQ(Enemies().size(), 1U);
}

// Follows the count of loaded icons through hold, release, interrupted reload, empty gun and tap.
// The steps build on each other's counts, so a wait changed early on shifts the later numbers.
TEST_F(TolvernRules, AHeldFingerFiresVolleysAndALiftedOneReloads) {
    OpenLevel(0);
    StopTheWaves();
    const Vec2 rig = CameraRig();

    Press(Sky);
    EXPECT_TRUE(IsNear(Figure().Aim().Crosshair()->Position(), Sky, 0.05F));
    // Brackets the delay before a volley: nothing has left 0.15 s after the press, and by 0.25 s
    // three bullets have, at the cost of one icon.
    player.Wait(0.15);
    EXPECT_EQ(BulletsInFlight(), 0);
    player.Wait(0.1);
    EXPECT_EQ(BulletsInFlight(), 3);
    EXPECT_EQ(LoadedIcons(), 7);
    EXPECT_NE(CameraRig(), rig);
    // At 1.25 s from the press exactly one more volley has gone, taking the icons from 7 to 6.
    player.Wait(1);
    EXPECT_EQ(LoadedIcons(), 6);

    Release();
    // Brackets the reload: the first icon comes back between 0.7 and 0.8 s after the release.
    player.Wait(0.7);
    EXPECT_EQ(LoadedIcons(), 6);
    player.Wait(0.1);
    EXPECT_EQ(LoadedIcons(), 7);
    EXPECT_TRUE(IsNear(CameraRig(), rig, 1e-4F));

    // A new press fires again, and the reload stops.
    Press(Sky);
    player.Wait(0.25);
    EXPECT_EQ(LoadedIcons(), 6);
    // This is 0.95 s after the press, long enough for a reload still running to have given an icon
    // back and too short for a second volley, so either fault would change the 6.
    player.Wait(0.7);
    EXPECT_EQ(LoadedIcons(), 6);

    // Held until empty, it reloads under the finger and fires no more.
    ASSERT_TRUE(player.WaitUntil([] { return LoadedIcons() == 0; }, 8));
    // The volley that finds the gun empty comes a cooldown after the last one.
    ASSERT_TRUE(player.WaitUntil([] { return LoadedIcons() == 8; }, 6.5));
    // Longer than the gap between volleys with the finger still down, so a held finger that
    // resumed firing would show up here.
    player.Wait(1.5);
    EXPECT_EQ(LoadedIcons(), 8);
    EXPECT_EQ(BulletsInFlight(), 0);
    Release();

    // A tap fires one volley, and then reloads as a release would.
    Press(Sky);
    // The finger is up before the delay ahead of a volley has run, yet the volley must still come.
    Release();
    player.Wait(0.25);
    EXPECT_EQ(BulletsInFlight(), 3);
    EXPECT_EQ(LoadedIcons(), 7);
    player.Wait(2);
    EXPECT_EQ(LoadedIcons(), 8);
}

TEST_F(TolvernRules, AWalkerBlinksStepsBackAndStrikesWhenItArrives) {
    OpenLevel(0);
    StopTheWaves();
    const auto walker = Spawn(Toilet5, {4, 0}).As<EnemyPresenter>();
    const auto skeleton = walker->Object().Find("Figure")->GetComponent<Skeleton>();

    player.RunFrames(2);
    const float before = walker->Object().Position().X;
    // A walker starts with 30 health, so 4 damage leaves 26. The blink shows at once, while the
    // push needs some frames to move it.
    walker->TakeDamage(4, DamageType::Bullet);
    EXPECT_EQ(skeleton->DarkPoint(), Color::White());
    EXPECT_FLOAT_EQ(walker->Health().Health(), 26);
    player.Wait(0.15);
    EXPECT_GT(walker->Object().Position().X, before);
    // The walker has recovered from the push and walked on past where it was hit, and the blink is
    // over.
    player.Wait(1);
    EXPECT_LT(walker->Object().Position().X, before);
    EXPECT_EQ(skeleton->DarkPoint(), Color::Black());

    ASSERT_TRUE(player.WaitUntil([&] { return !walker->Movement().IsWalking(); }, 10));
    const float stop = walker->Object().Position().X;
    // The stopping gap is the square root of 5, about 2.24 units; the tolerance covers the last
    // step of the walk.
    EXPECT_NEAR(stop - FigureX(), std::sqrt(5.0F), 0.1F);
    ASSERT_TRUE(player.WaitUntil([] { return HealthShown() < 1; }, 3));
    // One strike takes 2 of the figure's 20.
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);

    // Standing, it is pushed and comes back.
    walker->TakeDamage(1, DamageType::Bullet);
    // At 0.45 s the push has carried it more than 0.8 units away, and by 1.05 s it must stand on
    // its old stop again.
    player.Wait(0.45);
    EXPECT_GT(walker->Object().Position().X, stop + 0.8F);
    player.Wait(0.6);
    EXPECT_NEAR(walker->Object().Position().X, stop, 0.01F);
}

TEST_F(TolvernRules, AFlyerBurnsTheFigureAndFallsWhenKilled) {
    OpenLevel(3);
    StopTheWaves();
    const auto flyer = Spawn(ToiletFly1, {2, 0}).As<EnemyPresenter>();
    const auto laser = flyer->Attacker().As<AirLaserAttack>();
    ASSERT_TRUE(player.WaitUntil([&] { return laser->IsLaserOn(); }, 10));
    // The beam shows before it hurts: health is still full while the laser is on, and the laser is
    // off again once the damage has landed.
    EXPECT_EQ(Figure().Stats().Health(), 20);
    ASSERT_TRUE(player.WaitUntil([] { return Figure().Stats().Health() < 20; }, 3));
    EXPECT_FALSE(laser->IsLaserOn());
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);

    // The flyer's own object stays at street height and its child is raised by 3.5, so the fall is
    // read from the child's local position. The reference is still used after the death, because a
    // dead enemy is switched off rather than destroyed.
    GameObject& figure = *flyer->Object().Find("Figure");
    EXPECT_FLOAT_EQ(figure.LocalPosition().Y, 3.5F);
    flyer->TakeDamage(100, DamageType::Bullet);
    EXPECT_TRUE(flyer->IsDead());
    player.Wait(1.05);
    EXPECT_NEAR(figure.LocalPosition().Y, 0, 1e-3F);
    ASSERT_TRUE(player.WaitUntil([&] { return !flyer->Object().IsActive(); }, 3));
    EXPECT_LT(figure.GetComponent<Skeleton>()->Alpha(), 0.01F);
}

TEST_F(TolvernRules, TheMutantStopsFarOffAndItsShotSplashesOnTheFigure) {
    OpenLevel(4);
    StopTheWaves();
    const auto mutant = Spawn(ToiletMutant, {12, 0}).As<MutantEnemyPresenter>();
    ASSERT_TRUE(player.WaitUntil([&] { return !mutant->Movement().IsMoving(); }, 15));
    // The square root of 50 is about 7.07 units, roughly three times the gap that a walker leaves.
    EXPECT_NEAR(mutant->Object().Position().X - FigureX(), std::sqrt(50.0F), 0.05F);

    ASSERT_TRUE(player.WaitUntil([] { return Figure().Stats().Health() < 20; }, 3));
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);
    // Collected right after the hit, while the splash is still playing.
    const auto splashes = Objects().FindAll<ParticleSystem>();
    EXPECT_TRUE(std::ranges::any_of(splashes, [](const auto& effect) {
        return effect->Object().Name().starts_with("slime-splash") && effect->IsPlaying();
    }));
    // A second shot must land from the same place, which shows that the mutant does not creep
    // closer between shots.
    ASSERT_TRUE(player.WaitUntil([] { return Figure().Stats().Health() < 18; }, 3));
    EXPECT_NEAR(mutant->Object().Position().X - FigureX(), std::sqrt(50.0F), 0.05F);
}

TEST_F(TolvernRules, ABulletThatHasHurtOneEnemyHurtsNoOther) {
    OpenLevel(0);
    StopTheWaves();
    // The two stand 0.2 apart, so a bullet that went on through the first would reach the second
    // as well.
    const auto front = Spawn(Toilet5, {3, 0}).As<EnemyPresenter>();
    const auto back = Spawn(Toilet5, {3.2F, 0}).As<EnemyPresenter>();
    player.RunFrames(1);
    Press(AimPointOf(*front));
    // Long enough for one volley of three bullets and too short for a second.
    player.Wait(0.3);
    Release();
    player.Wait(0.6);
    // Both started with 30, hence 60. Three bullets together take between 3 and 4; if each hurt
    // both enemies, the loss would be about twice that.
    const float lost = 60 - front->Health().Health() - back->Health().Health();
    EXPECT_GT(lost, 3);
    EXPECT_LT(lost, 4);
    EXPECT_EQ(back->Health().Health(), 30);
}

TEST_F(TolvernRules, AGrenadeIsTakenAtThePressAndBurstsWhereTheFingerIsLifted) {
    OpenLevel(1);
    StopTheWaves();
    std::vector<Ref<BaseEnemyPresenter>> group{Spawn(Toilet1, {2, 0}), Spawn(Toilet1, {2.6F, 0.4F}),
                                               Spawn(Toilet1, {3.2F, -0.4F})};
    const auto far = Spawn(Toilet1, {13, 0});
    const Vec2 rig = CameraRig();

    // The first goes where the finger is lifted, over the HUD too; its icon is under the finger from the first frame.
    const Vec2 button = player.Reach("Items/Grenade");
    // The level gives two grenades. The badge drops to 1 at the press, before anything is thrown.
    player.Down(button);
    EXPECT_EQ(player.Read("Items/Grenade/Badge/Count"), "1");
    EXPECT_TRUE(Hud().Object().Find("Drag/Grenade")->IsActive());
    EXPECT_TRUE(IsNear(OnScreen("Drag/Grenade"), button, 1));
    // A finger on the street would have fired by now, so this shows that holding the button does
    // not shoot.
    player.Wait(0.4);
    EXPECT_EQ(BulletsInFlight(), 0);
    player.Move(OnScreen("SafeArea/Play/Ammo"));
    player.Up();
    ASSERT_EQ(Count<RegularGrenade>(), 1);
    EXPECT_FALSE(Hud().Object().Find("Drag/Grenade")->IsActive());

    // Aimed at the middle of the group, which stands at X 2, 2.6 and 3.2, while the enemy at 13 is
    // far outside the burst.
    Throw(TolvernObjectType::Grenade, {2.6F, 1});
    EXPECT_EQ(player.Read("Items/Grenade/Badge/Count"), "0");
    ASSERT_EQ(Count<RegularGrenade>(), 2);
    // Nobody is hurt at 0.9 s and the whole group is dead at 1.1 s, so the burst comes about a
    // second after the throw.
    player.Wait(0.9);
    EXPECT_FALSE(group.front()->IsDead());
    player.Wait(0.2);
    EXPECT_NE(CameraRig(), rig);
    for (const auto& enemy : group) EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_EQ(BulletsInFlight(), 0);

    // At 0 the button does nothing.
    player.Down(button);
    player.RunFrames(2);
    EXPECT_FALSE(Hud().Object().Find("Drag/Grenade")->IsActive());
    player.Up();
    // With nothing left to drag, the press counts as aiming and fires a volley. The two burst
    // grenades are still counted, so 2 means that no third was made.
    player.Wait(0.3);
    EXPECT_EQ(Count<RegularGrenade>(), 2);
    EXPECT_EQ(BulletsInFlight(), 3);
}

TEST_F(TolvernRules, LeftUntouchedTheFigureDiesAndNothingIsSaved) {
    OpenLevel(0);
    const std::string file = SaveFile();
    ASSERT_TRUE(player.WaitUntil([] { return Figure().IsDead(); }, 60));
    // The count and places at the moment of death are kept to show, some eight seconds later, that
    // nobody has come or moved since.
    const std::size_t spawned = Enemies().size();
    std::vector<float> places;
    for (const auto& enemy : Enemies()) places.push_back(enemy->Object().Position().X);

    // The panel comes in steps: the text and Revive about a second after the death, and Restart
    // between 1.1 and 2.1 s.
    player.Wait(0.9);
    EXPECT_FALSE(player.IsShown("LoseText"));
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("LoseText"));
    EXPECT_TRUE(player.IsShown("Revive"));
    EXPECT_FALSE(player.IsShown("Restart"));
    player.Wait(1);
    EXPECT_TRUE(player.IsShown("Restart"));
    EXPECT_FALSE(player.IsShown("Home"));
    player.Wait(5);
    EXPECT_EQ(Enemies().size(), spawned);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(Enemies()[i]->Object().Position().X, places[i], 1e-3F);

    player.Tap("Restart");
    player.Wait(1.5);
    EXPECT_EQ(Scenes().ActiveName(), "Tolvern");
    EXPECT_FALSE(Figure().IsDead());
    EXPECT_EQ(Find<LevelsHandler>()->CurrentNumber(), 0);
    EXPECT_EQ(Saved().TolvernEventLevelCompleted, 0);
    EXPECT_EQ(SaveFile(), file);
}

TEST_F(TolvernRules, ARevivedFigureWithAnEmptyGunReloadsAndFiresAgain) {
    OpenLevel(0);
    StopTheWaves();
    // Far enough away not to reach the figure during the test; its movement later shows that
    // enemies walk again after the revival.
    const auto walker = Spawn(Toilet1, {16, 0});
    Press(Sky);
    ASSERT_TRUE(player.WaitUntil([] { return LoadedIcons() == 0; }, 9));
    // The death comes with the finger still down and the gun empty, so the release reaches a dead
    // figure and the reload has to start after the revival.
    Die();
    Release();
    player.Wait(1.1);
    Revive();

    EXPECT_FLOAT_EQ(HealthShown(), 0.5F);
    EXPECT_FALSE(Figure().IsDead());
    // Ignored: a revived figure has half its health, 10 of 20, and cannot be hurt at first. After
    // the 2.1 s below, the same 3 damage counts and leaves 7.
    Figure().TakeDamage(3);
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 10);
    EXPECT_TRUE(player.IsShown("Home"));
    EXPECT_TRUE(player.IsShown("RestartMain"));
    EXPECT_FALSE(player.IsShown("Restart"));
    EXPECT_FALSE(player.IsShown("LoseText"));

    const float x = walker->Object().Position().X;
    player.Wait(2.1);
    EXPECT_LT(walker->Object().Position().X, x - 2);
    EXPECT_FALSE(player.IsShown("Restart"));
    Figure().TakeDamage(3);
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 7);

    ASSERT_TRUE(player.WaitUntil([] { return LoadedIcons() == 8; }, 5));
    Press(Sky);
    player.Wait(0.25);
    EXPECT_EQ(BulletsInFlight(), 3);
}

TEST_F(TolvernRules, ADeathAfterTheLastEnemyFallsStillEndsInAWinOnceRevived) {
    OpenLevel(0);
    ASSERT_TRUE(player.WaitUntil(
        [] {
            for (const auto& enemy : Enemies()) enemy.As<IDamagable>()->TakeDamage(1000, DamageType::Bullet);
            // The level sends four enemies. Both checks are needed, since nobody is alive before
            // the first spawn and between spawns either.
            return Enemies().size() == 4 && EnemiesAlive() == 0;
        },
        30));
    // The win comes at least 2 s after the last death, so the figure dies while it is still
    // pending.
    player.Wait(0.5);
    Die();
    player.Wait(4);
    EXPECT_FALSE(IsWon());
    Revive();
    ASSERT_TRUE(player.WaitUntil(IsWon, 4));
    EXPECT_FALSE(Hud().GameOver().HasGameOver());
    WaitForThePanel();
    EXPECT_TRUE(player.IsShown("WinText"));
    EXPECT_FALSE(player.IsShown("LoseText"));
    EXPECT_EQ(Saved().TolvernEventLevelCompleted, 1);
}

TEST_F(TolvernRules, NoEnemyComesWhileTheFigureLiesDead) {
    OpenLevel(0);
    ASSERT_TRUE(player.WaitUntil([] { return Enemies().size() == 1; }, 3));
    player.Wait(0.5);
    Die();
    player.Wait(4);
    EXPECT_EQ(Enemies().size(), 1U);
    const float x = Enemies().front()->Object().Position().X;
    player.Wait(1);
    EXPECT_EQ(Enemies().front()->Object().Position().X, x);

    Revive();
    // The second enemy was held back by the death and must come soon after the revival. It then
    // covers about 1.6 units in a second, so it is not frozen like the first one was.
    ASSERT_TRUE(player.WaitUntil([] { return Enemies().size() == 2; }, 2));
    const auto second = Enemies().back();
    const float start = second->Object().Position().X;
    player.Wait(1);
    EXPECT_NEAR(start - second->Object().Position().X, 1.6F, 0.1F);
}

TEST_F(TolvernRules, AClearedLevelSavesTheNextOneWhichTheNextButtonLoads) {
    OpenLevel(0);
    const double sinceLastDeath = KillEveryoneAsTheyCome(60);
    EXPECT_GE(sinceLastDeath, 2);
    EXPECT_LE(sinceLastDeath, 3.1);
    player.Wait(0.1);
    EXPECT_LT(PlayAlpha(), 1);
    player.Wait(0.3);
    // The HUD has begun to fade 0.1 s after the win and is gone by 0.4 s; the panel follows
    // between 1.9 and 2.1 s.
    EXPECT_EQ(PlayAlpha(), 0);
    player.Wait(1.5);
    EXPECT_FALSE(player.IsShown("WinText"));
    player.Wait(0.2);
    EXPECT_TRUE(player.IsShown("WinText"));
    EXPECT_TRUE(player.IsShown("WinIcon"));
    EXPECT_TRUE(player.IsShown("Next"));
    EXPECT_FALSE(player.IsShown("Menu"));
    EXPECT_FALSE(player.IsShown("Home"));
    // The saved index names the level to play next, so clearing level 0 stores 1.
    EXPECT_EQ(Saved().TolvernEventLevelCompleted, 1);
    EXPECT_EQ(Saved().TolvernEventLevelCompletedLooped, 1);

    player.Tap("Next");
    player.Wait(1.5);
    EXPECT_EQ(player.Read("Level/Label"), "2");
    EXPECT_EQ(Find<LevelsHandler>()->CurrentLevel()->Object().Name(), "Reload");

    // Opened straight after a restart, so the level has to come from the save and not from the
    // scene that was running.
    player.Restart();
    player.Open("Tolvern", shell::GameMode::Tolvern);
    EXPECT_EQ(player.Read("Level/Label"), "2");
    EXPECT_EQ(Find<LevelsHandler>()->CurrentLevel()->Object().Name(), "Reload");
}

TEST_F(TolvernRules, ADamagedIndexInTheSaveStartsTheFirstLevel) {
    // Valid indices run from 0 to 7, so 8 is the first one past the end. The label follows the
    // second number, 5, and shows 6 whatever the index.
    for (const int index : {-3, 8, 40}) {
        OpenLevel(index, 5);
        EXPECT_EQ(Find<LevelsHandler>()->CurrentNumber(), 0) << index;
        EXPECT_EQ(player.Read("Level/Label"), "6");
    }
}

class TolvernBoss : public TolvernRules {
protected:
    void SetUp() override {
        OpenLevel(7);
        StopTheWaves();
        boss = Spawn(ToiletBoss, {12, 0}).As<BossEnemyPresenter>();
        // The boss is already in the Start state while it walks in, so standing still is checked
        // too. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(player.WaitUntil(
            [this] { return boss->Movement().State() == BossMoveState::Start && !boss->Movement().IsMoving(); }, 20));
        spot = boss->Object().Position().X;
    }

    float Head(int index) const { return boss->Heads().at(index).Health(); }

    Ref<BossEnemyPresenter> boss;
    float spot = 0;
};

TEST_F(TolvernBoss, StopsShortAndBulletsHurtOnlyTheHeadInFront) {
    EXPECT_NEAR(spot - FigureX(), 10, 0.05F);
    // Unprovoked, the boss keeps its place and does not strike, however long the wait is next to a
    // strike's few seconds.
    player.Wait(5);
    EXPECT_EQ(boss->Object().Position().X, spot);
    EXPECT_EQ(Figure().Stats().Health(), 20);

    Press(AimPointOf(*boss));
    player.Wait(0.5);
    Release();
    EXPECT_LT(Head(0), 30);
    EXPECT_LT(boss->Heads()[0].BarFill(), 1);
    for (int head = 1; head < 5; ++head) {
        EXPECT_EQ(Head(head), boss->Heads()[head].MaxHealth());
        EXPECT_EQ(boss->Heads()[head].BarFill(), 1);
    }
    // A single volley takes far less than half of the first head's 30, so it does not provoke the
    // boss.
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Start);
}

TEST_F(TolvernBoss, BelowHalfAHeadStrikesOnceAndGoesBackToItsSpot) {
    // Takes the first head from 30 to 14, just under the half, 15, that sends the boss forward.
    boss->TakeDamage(16, DamageType::Bullet);
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Close);
    ASSERT_TRUE(player.WaitUntil([] { return Figure().Stats().Health() < 20; }, 5));
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);
    EXPECT_NEAR(boss->Object().Position().X - FigureX(), std::sqrt(30.0F), 0.1F);
    // The boss has turned back by the time the damage is seen. The 4 s wait further down shows
    // that no second strike follows.
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Far);
    ASSERT_TRUE(player.WaitUntil([this] { return !boss->Movement().IsMoving(); }, 5));
    EXPECT_NEAR(boss->Object().Position().X, spot, 0.05F);
    player.Wait(4);
    EXPECT_NEAR(boss->Object().Position().X, spot, 0.05F);
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);
}

TEST_F(TolvernBoss, ABlastLowersEveryHeadStunsItAndItStrikesAfterwards) {
    // One in three comes back, so the level's three are enough to land one.
    for (int thrown = 0; thrown < 3 && Head(4) == 40; ++thrown) {
        Throw(TolvernObjectType::Grenade, AimPointOf(*boss));
        // A grenade that is thrown back times out here, which is an expected outcome, so the
        // result is ignored and the loop throws the next one.
        std::ignore = player.WaitUntil([this] { return Head(4) < 40; }, 1.2);
    }
    ASSERT_LT(Head(4), 40);
    for (int head = 0; head < 5; ++head) EXPECT_FLOAT_EQ(Head(head), boss->Heads()[head].MaxHealth() - 10) << head;
    EXPECT_TRUE(boss->Attacker().IsStunned());
    // The blast leaves the first head at 20, above half, but the boss still comes in once the stun
    // is over, within 1.6 s.
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Start);
    player.Wait(1.6);
    EXPECT_FALSE(boss->Attacker().IsStunned());
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Close);
    // Read here instead of taken as 20, so that the check does not depend on what the figure lost
    // while grenades were flying.
    const float health = Figure().Stats().Health();
    ASSERT_TRUE(player.WaitUntil([health] { return Figure().Stats().Health() < health; }, 6));
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), health - 2);
}

TEST_F(TolvernBoss, ThrowsBackAboutOneGrenadeInThree) {
    const auto& root = *Find<CompositeRootTolvern>();
    std::vector<Ref<RegularGrenade>> thrown;
    for (int i = 0; i < 60; ++i) {
        // Made by the factory and not dragged from the HUD, so 60 can fly at once without regard
        // to the level's supply.
        const auto grenade = root.Factory().Create(TolvernObjectType::Grenade).As<RegularGrenade>();
        grenade->Object().SetPosition(Figure().Object().Position() + Vec2{0, 1.5F});
        grenade->Construct(*Find<CompositeRootTolvern>());
        grenade->Throw(AimPointOf(*boss));
        thrown.push_back(grenade);
    }
    // Just before the burst at about a second; a grenade more than 2 units short of the boss by
    // then is on its way back.
    player.Wait(0.9);
    const auto back = std::ranges::count_if(
        thrown, [this](const auto& grenade) { return grenade->Object().Position().X < spot - 2; });
    // One in three of 60 gives 20, with a standard deviation of about 3.7. The bounds allow 11 to
    // 31, so chance alone will rarely fail the test.
    EXPECT_GT(back, 10);
    EXPECT_LT(back, 32);
}

TEST_F(TolvernBoss, HeadsFallInOrderAndTheLastTakesTheBodyDown) {
    // Stops at the fourth head because the body looks at the next one too; the fifth is struck
    // after the loop. The 100 damage exceeds a head's health, and the surplus must not pass on to
    // the next.
    for (int head = 0; head < 4; ++head) {
        EXPECT_EQ(boss->HeadIndex(), head);
        boss->TakeDamage(100, DamageType::Bullet);
        EXPECT_TRUE(boss->Heads()[head].IsDead());
        EXPECT_FALSE(boss->Heads()[head + 1].IsDead());
        player.Wait(0.1);
    }
    const auto body = boss->Object().Find("Figure")->GetComponent<Animator>();
    boss->TakeDamage(100, DamageType::Bullet);
    EXPECT_TRUE(boss->IsDead());
    player.RunFrames(1);
    EXPECT_TRUE(body->IsPlaying("die"));
    ASSERT_TRUE(player.WaitUntil([this] { return !boss->Object().IsActive(); }, 4));
    EXPECT_LT(boss->Object().Find("Figure")->GetComponent<Skeleton>()->Alpha(), 0.01F);
}

TEST_F(TolvernBoss, ARevivalWhileItWalksInSendsItBackWithoutAStrike) {
    boss->TakeDamage(16, DamageType::Bullet);
    player.Wait(0.5);
    ASSERT_EQ(boss->Movement().State(), BossMoveState::Close);
    // Called directly, without a death, so that full health at the end proves the walk was broken
    // off before its strike.
    boss->OnPlayerRevive();
    EXPECT_EQ(boss->Movement().State(), BossMoveState::Far);
    EXPECT_FALSE(boss->Attacker().IsAttacking());
    player.Wait(4);
    EXPECT_NEAR(boss->Object().Position().X, spot, 0.05F);
    EXPECT_EQ(Figure().Stats().Health(), 20);

    // A second provocation while a strike runs starts no second one.
    boss->TakeDamage(100, DamageType::Bullet);
    // The hit before finished the first head, which had 14 left, so these 16 fall on the second.
    // One strike in total leaves 18.
    boss->TakeDamage(16, DamageType::Bullet);
    ASSERT_TRUE(player.WaitUntil([this] { return boss->Movement().State() == BossMoveState::Far; }, 6));
    player.Wait(4);
    EXPECT_FLOAT_EQ(Figure().Stats().Health(), 18);
}

TEST_F(TolvernRules, TheFirstWinOfTheLastLevelUnlocksTheSheriffOnce) {
    OpenLevel(7, 30);
    KillEveryoneAsTheyCome(60);
    WaitForThePanel();
    EXPECT_TRUE(player.IsShown("RewardIcon"));
    EXPECT_TRUE(player.IsShown("UnlockedText"));
    EXPECT_FALSE(player.IsShown("WinText"));
    EXPECT_TRUE(player.IsShown("Menu"));
    EXPECT_FALSE(player.IsShown("Next"));
    EXPECT_FALSE(player.IsShown("Restart"));
    EXPECT_THAT(Master().SessionProgressService().EventsGUIDsData().GUIDs, testing::Contains(SheriffId));
    // After the last level the saved index wraps round to the first.
    EXPECT_EQ(Saved().TolvernEventLevelCompleted, 0);
    EXPECT_TRUE(Saved().EventDone);

    player.Tap("Menu");
    player.Wait(1.5);
    player.Open("Sandbox");
    EXPECT_TRUE(Find<sandbox::ObjectAccess>()->IsUnlocked(SheriffId));

    OpenLevel(7, 31);
    EXPECT_EQ(player.Read("Level/Label"), "32");
    // Counted before the second win, so an unchanged size shows that the id is not added twice.
    const auto unlocked = Master().SessionProgressService().EventsGUIDsData().GUIDs.size();
    KillEveryoneAsTheyCome(60);
    WaitForThePanel();
    EXPECT_FALSE(player.IsShown("RewardIcon"));
    EXPECT_TRUE(player.IsShown("Next"));
    EXPECT_EQ(Master().SessionProgressService().EventsGUIDsData().GUIDs.size(), unlocked);
}

}  // namespace
}  // namespace tarvelo::tolvern
