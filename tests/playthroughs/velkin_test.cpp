/*
 * Plays the rules of the runner mode on its real levels: start, slowed shooting sequences, reload,
 * loss, win, explosives, the boss and the saved progress. Tests open a level by index, often kill
 * enemies or move characters directly to reach a situation fast, then wait for a level state and
 * read scene, HUD and save. Level state is the thread through them all: panels, time scale, camera
 * and saved level follow from it. Panels come in about a second after a state change, so waits
 * before HUD checks are chosen around that delay.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/skeleton/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/scene_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "modes/velkin/enemies/characters_spawner.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/levels/triggers.h"
#include "modes/velkin/obstacles/obstacles.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/player/parasite.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/scene/cameras_handler.h"
#include "modes/velkin/weapons/enemy_weapons.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/velkin/weapons/projectile.h"
#include "services/unlocks/event_guid_holder.h"
#include "shell/boot/composite_master.h"
#include "support/ads.h"
#include "support/velkin_play.h"

namespace tarvelo::velkin {
namespace {

using namespace engine;

// Must be among the saved identifiers once the boss level is won.
constexpr const char* SecretAgent = "9f9d0fe1-a84d-4629-9dbf-d47c40252b82";

// Reads scene and HUD for the tests below. Lookups are made anew at each call, because opening a
// level replaces the objects.
class VelkinRules : public VelkinPlay {
protected:
    static int FullBullets() {
        const auto images = Find<BulletClipView>()->Object().GetComponentsInChildren<Image>();
        // Bullets are told apart by the ending of the sprite name, so renaming those sprites would
        // break the count.
        return static_cast<int>(std::ranges::count_if(
            images, [](const Ref<Image>& image) { return image->Sprite().Name().ends_with("bullet-full"); }));
    }
    // Empty once the camera has let go of the runner, which tests use as the sign that a run is
    // over.
    static Ref<GameObject> CameraTarget() { return Find<CamerasHandler>()->PlayerCamera()->Target(); }
    static Ref<EnemyCharacterPresenter> EnemyAt(float x) {
        for (const auto& enemy : Objects().FindAll<EnemyCharacterPresenter>()) {
            // Enemies are identified by where the level places them, within 0.1. This works only
            // before they move, and gives null if nobody stands there.
            if (std::abs(enemy->Object().Position().X - x) < 0.1F) return enemy;
        }
        return nullptr;
    }
    static void KillEveryEnemy() {
        // One hit each: enough for ordinary enemies, not for the boss, who takes five.
        for (const auto& enemy : Objects().FindAll<EnemyCharacterPresenter>()) enemy->GetHit({1, 0});
    }
    static bool IsOver() { return State() == LevelState::Win || State() == LevelState::Loose; }
    static float Alpha(std::string_view name) { return Named<CanvasGroup>(name)->Alpha(); }
};

TEST_F(VelkinRules, TheBannersOfferOpensTheFirstLevel) {
    player.Open("Menu");
    player.Tap("PathGunner");
    player.Wait(1.1);
    player.Tap("Unlock Now");
    WatchAd(player);
    player.Wait(1.5);
    // The same button that offered the unlock now offers to play.
    EXPECT_EQ(player.Read("PathGunnerBanner/Accept"), "Play");
    player.Tap("CloseCarousel");
    // Goes in again through the list of unlocked modes, so the unlock is checked there and not
    // only on the banner.
    player.Tap("UnlockedButton");
    player.Wait(0.5);
    player.Tap("UnlockedTiles/PathGunner");
    player.Wait(0.6);
    player.Tap("PathGunnerBanner/Accept");
    player.Wait(1);
    EXPECT_EQ(Scenes().ActiveName(), "VelkinMode");
    EXPECT_EQ(CurrentLevel().Object().Name(), "FirstShots");
    EXPECT_EQ(State(), LevelState::Start);
}

TEST_F(VelkinRules, WaitsForStartThenRunsWithTheCameraAndTheDust) {
    OpenLevel(0);
    player.Wait(1.4);
    EXPECT_TRUE(player.IsShown("Start"));
    // A bare tap is the shot, and before the start it must neither fire nor begin the run.
    Tap();
    player.Wait(0.5);
    EXPECT_EQ(Count<PlayerProjectile>(), 0);
    EXPECT_EQ(State(), LevelState::Start);

    player.Tap("Start");
    EXPECT_EQ(State(), LevelState::Running);
    EXPECT_EQ(CameraTarget(), Ref<GameObject>(Runner().Object()));
    const float start = Runner().Object().Position().X;
    player.Wait(0.5);
    // The runner does 6 units a second, so half a second gives 3, with 0.3 either way.
    EXPECT_NEAR(Runner().Object().Position().X - start, 6 * 0.5F, 0.3F);
    // A puff is left behind, off the runner.
    const auto puffs = Objects().FindAll<DustParticle>();
    // A puff that is not ready is one in use.
    EXPECT_TRUE(std::ranges::any_of(puffs, [](const auto& puff) { return !puff->IsReady(); }));
}

TEST_F(VelkinRules, ASequenceSlowsTimeShowsTheSightAndEmptiesTheRowFromItsEnd) {
    OpenLevel(0);
    Start();
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Shoot; }, 10));
    EXPECT_NEAR(Time().Scale(), 0.35, 1e-4);
    // Gives the panel time to fade in, as it does so only about a second after the state changes.
    player.Wait(1.1);
    const Ref<LineRenderer> sight = Runner().Weapon()->AimRay().LineOfSight();
    EXPECT_TRUE(sight->IsEnabled());
    // Two points are the least that make a line; each bounce adds one.
    EXPECT_GE(sight->Points.size(), 2U);
    EXPECT_TRUE(player.IsShown("ShootPanel"));

    const int clip = CurrentLevel().BulletsOnLevel();
    EXPECT_EQ(FullBullets(), clip);
    Tap();
    EXPECT_EQ(FullBullets(), clip - 1);
    auto images = Find<BulletClipView>()->Object().GetComponentsInChildren<Image>();
    // Leaves only the bullet pictures, in the order of the row, so that front and back are its two
    // ends.
    std::erase_if(images,
                  [](const Ref<Image>& image) { return image->Sprite().Name().find("bullet-") == std::string::npos; });
    EXPECT_TRUE(images.back()->Sprite().Name().ends_with("bullet-empty"));
    EXPECT_TRUE(images.front()->Sprite().Name().ends_with("bullet-full"));
    // Together with the first tap this makes two taps more than there are bullets: a clip of 3
    // gets 5 taps. The surplus must fire nothing.
    for (int i = 1; i < clip + 2; ++i) Tap();
    EXPECT_EQ(Runner().Weapon()->Clip().BulletCount(), 0);
    // Spent projectiles are switched off, so inactive ones are included to count every shot fired.
    EXPECT_EQ(Objects().FindAll<PlayerProjectile>(Inactive::Include).size(), static_cast<std::size_t>(clip));
}

TEST_F(VelkinRules, AtTheEndOfASequenceTheGunIsReloadedAndTheOldMagazineStaysOnTheGround) {
    OpenLevel(0);
    // With nobody left to shoot back, the runner lives through the sequence to its end.
    KillEveryEnemy();
    Start();
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Shoot; }, 10));
    const auto puffing = [] {
        return std::ranges::any_of(Objects().FindAll<DustParticle>(),
                                   [](const auto& puff) { return !puff->IsReady(); });
    };
    // Long enough for puffs from before the sequence to finish; one still in use would look like
    // new dust.
    player.Wait(1.5);
    EXPECT_FALSE(puffing());  // no dust during a move
    // One bullet is spent, so the full clip checked afterwards can only come from a reload.
    Tap();
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Running; }, 20));
    player.RunFrames(2);
    EXPECT_TRUE(puffing());
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(Runner().Weapon()->Clip().BulletCount(), CurrentLevel().BulletsOnLevel());
    // The dropped magazine needs time to fall and come to rest.
    player.Wait(2);
    const auto clips = Objects().FindAll<WeaponClip>();
    ASSERT_EQ(clips.size(), 2U);
    const Ref<WeaponClip> seated = Runner().Weapon()->CurrentClip();
    for (const auto& clip : clips) {
        // The clip in the gun hangs on its point and is moved with it; the old one has no parent
        // and is left to physics, lying near the ground.
        if (clip == seated) {
            EXPECT_EQ(clip->Object().Parent()->Name(), "ClipPoint");
            EXPECT_EQ(clip->Rigidbody()->Type(), BodyType::Kinematic);
        } else {
            EXPECT_FALSE(clip->Object().Parent());
            EXPECT_EQ(clip->Rigidbody()->Type(), BodyType::Dynamic);
            EXPECT_NEAR(clip->Object().Position().Y, 0.2, 0.3);
        }
    }
}

TEST_F(VelkinRules, ALossStopsTheCameraKeepsTheLevelAndRetryPlaysItAgainAtFullSpeed) {
    OpenLevel(0);
    Start();
    // No shot is fired, so the enemies end the run by themselves.
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Loose; }, 40));
    EXPECT_FALSE(CameraTarget());
    player.Wait(1.5);
    // Titles count from 1, while the index and the save count from 0.
    EXPECT_EQ(player.Read("LosePanel/Frame/Title"), "Level 1");
    player.Tap("Retry");
    player.Wait(0.5);
    EXPECT_LT(Alpha("StartPanel"), 0.01F);  // it fades in a second after the level is built
    player.Wait(1);
    EXPECT_EQ(Alpha("StartPanel"), 1);
    EXPECT_EQ(CurrentLevel().Object().Name(), "FirstShots");
    EXPECT_EQ(State(), LevelState::Start);
    // The loss may come while time is slowed, and that must not carry over into the new attempt.
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(SavedLevel(), 0);
}

TEST_F(VelkinRules, AShotIntoAHostageOrBackIntoTheRunnerLosesTheLevel) {
    OpenLevel(2);
    const Ref<HostageCharacterPresenter> hostage = Find<HostageCharacterPresenter>();
    const Vec2 at = hostage->Object().Position() + Vec2{0, 1.4F};
    // Fired from 3 above, straight down at the hostage, so nothing else stands in the way.
    FireAt(at + Vec2{0, 3}, at);
    player.Wait(0.3);
    EXPECT_FALSE(hostage->IsAlive());
    EXPECT_EQ(State(), LevelState::Loose);

    // The first half left the level lost, so the second needs a fresh one for its result to mean
    // anything.
    OpenLevel(2);
    const Vec2 chest = Runner().TargetPoint()->Position();
    // Starts to the right of the runner and flies back at him, as a ricochet would.
    FireAt(chest + Vec2{4, 0}, chest);
    player.Wait(0.3);
    EXPECT_FALSE(Runner().IsAlive());
    EXPECT_EQ(State(), LevelState::Loose);
}

TEST_F(VelkinRules, ABulletFollowsTheSightOffAPlateToTheEnemyBehindCover) {
    // Enemy kinds are otherwise drawn at random; one kind keeps the shot the same on each run.
    WriteContent("modes/velkin/enemies/common.yaml", "enemyTemplates: [modes/velkin/enemies/toilet]");
    OpenLevel(2);
    const Ref<EnemyCharacterPresenter> covered = EnemyAt(15);
    ASSERT_TRUE(covered);
    Start();
    const auto bent = [] {
        // Three points mean that the sight bends at least once, so the shot is taken only when a
        // bounce leads to an enemy.
        return State() == LevelState::Shoot && Runner().Weapon()->AimRay().LineOfSight()->Points.size() >= 3 &&
               IsAimedAtEnemy();
    };
    ASSERT_TRUE(player.WaitUntil(bent, 20));
    Tap();
    player.Wait(1);
    EXPECT_FALSE(covered->IsAlive());
}

TEST_F(VelkinRules, ABlastSetsOffItsNeighbourInTimeAndKillsWhatIsNearButTheRunner) {
    OpenLevel(3);
    const Ref<ExplosiveLogic> first = Named<ExplosiveLogic>("GasA");
    const Ref<ExplosiveLogic> second = Named<ExplosiveLogic>("GasB");
    // The runner stands by the first, and the hostage by the second.
    Runner().Object().SetPosition(first->Object().Position() + Vec2{-1, 0});
    const Ref<HostageCharacterPresenter> hostage = Find<HostageCharacterPresenter>();
    // Beside the second charge and not the first, so his death shows that the second blast kills
    // as well.
    hostage->Object().SetPosition(second->Object().Position() + Vec2{2, 0});
    // One frame lets the moved characters settle in their new places before the shot.
    player.RunFrames(1);

    const Vec2 target = first->Object().Position() + Vec2{0, 0.8F};
    FireAt(target + Vec2{0, 3}, target);
    // A charge that has gone off is switched off, which gives the moment of each blast.
    ASSERT_TRUE(player.WaitUntil([&] { return !first->Object().IsActive(); }, 1));
    const double blown = Time().Now();
    ASSERT_TRUE(player.WaitUntil([&] { return !second->Object().IsActive(); }, 3));
    // The second follows after 0.375 seconds, give or take 0.05: neither at once nor much later.
    EXPECT_NEAR(Time().Now() - blown, 3.0 / 8, 0.05);
    player.Wait(1.5);
    EXPECT_EQ(EnemiesAlive(), 0);
    // He stood one unit from the first charge, so he is spared by rule and not by distance.
    EXPECT_TRUE(Runner().IsAlive());
    EXPECT_FALSE(hostage->IsAlive());
    // All enemies are dead, and still the level is lost, because the hostage died.
    EXPECT_EQ(State(), LevelState::Loose);
}

TEST_F(VelkinRules, AShotThroughTheRopeDropsTheCrateAndABlockStopsAShot) {
    OpenLevel(4);
    const Ref<EnemyCharacterPresenter> below = EnemyAt(9);
    ASSERT_TRUE(below);
    const Vec2 link = Named<ConnectionPart>("Link2")->Object().Position();
    // Shot level from the left at one link of the rope; the crate then has two seconds to fall on
    // the enemy.
    FireAt(link + Vec2{-3, 0}, link);
    player.Wait(2);
    EXPECT_FALSE(below->IsAlive());

    OpenLevel(3);
    const Ref<HostageCharacterPresenter> hostage = Find<HostageCharacterPresenter>();
    const Vec2 behind = hostage->Object().Position() + Vec2{0, 1.4F};
    FireAt(behind + Vec2{-4, 0}, behind);
    player.Wait(1);
    EXPECT_TRUE(hostage->IsAlive());
    // No bullet is left in flight, so the hostage lives because the shot was stopped and not
    // because it is still on its way.
    EXPECT_EQ(Count<PlayerProjectile>(), 0);
}

TEST_F(VelkinRules, AShootPointPassedTwiceFiresOnTheSecondPass) {
    OpenLevel(4);
    const Ref<EnemyCharacterPresenter> last = EnemyAt(15.5F);
    for (const auto& enemy : Objects().FindAll<EnemyCharacterPresenter>()) {
        // Only the enemy at 15.5 is left, so whatever kills the runner later is his shot.
        if (enemy != last) enemy->GetHit({1, 0});
    }
    Start();
    // Out to the dead end and round: alive.
    ASSERT_TRUE(player.WaitUntil([] { return Runner().Object().Position().X > 23.5F; }, 20));
    // Having come this far he has passed the point once without being shot.
    EXPECT_TRUE(Runner().IsAlive());
    // Back past the point: shot.
    EXPECT_TRUE(player.WaitUntil([] { return !Runner().IsAlive(); }, 20));
    EXPECT_GT(Runner().Object().Position().X, 10);
}

TEST_F(VelkinRules, TheBossTakesFiveHitsPlaysItsFinaleAndItsWinUnlocksTheSecretAgent) {
    OpenLevel(6);
    const Ref<EnemyCharacterPresenter> boss = Find<EnemyCharacterPresenter>();
    const Ref<Image> fill = Named<Image>("Fill");
    player.Wait(1.4);
    EXPECT_TRUE(player.IsShown("BossPanel"));
    EXPECT_EQ(fill->Fill(), 1);
    player.Tap("Start");

    std::vector<float> fills{fill->Fill()};
    while (boss->IsAlive() && !IsOver()) {
        if (State() == LevelState::Shoot && IsAimedAtEnemy()) {
            Tap();
            // Waits until the bullet is gone, so each tap is settled before the bar is read and
            // two hits cannot merge into one entry.
            std::ignore = player.WaitUntil([] { return !Find<PlayerProjectile>(); }, 1.5);
            // A miss leaves the bar as it was and adds nothing to the list.
            if (fill->Fill() != fills.back()) {
                fills.push_back(fill->Fill());
                EXPECT_FALSE(boss->Weapon()->CanShoot);  // each hit holds his fire for a while
            }
        } else {
            player.RunFrames(1);
        }
    }
    ASSERT_FALSE(boss->IsAlive());
    // Four hits take a fifth of the bar each. The fifth ends the fight, and the list closes at 0.2
    // without a further entry.
    EXPECT_THAT(fills, testing::ElementsAre(1, testing::FloatNear(0.8F, 1e-5F), testing::FloatNear(0.6F, 1e-5F),
                                            testing::FloatNear(0.4F, 1e-5F), testing::FloatNear(0.2F, 1e-5F)));
    EXPECT_FALSE(Named<CanvasGroup>("BossPanel")->Object().IsActiveSelf());

    const Ref<Parasite> parasite = Find<Parasite>();
    // The finale begins by stopping the runner; his place is kept to show that he stays put while
    // the parasite appears.
    ASSERT_TRUE(player.WaitUntil([] { return Runner().Movement().Speed() == 0; }, 20));
    const float held = Runner().Object().Position().X;
    ASSERT_TRUE(player.WaitUntil(
        [&] { return parasite->Object().GetComponentInChildren<Animator>(Inactive::Include)->Object().IsActive(); },
        3));
    const float shownAt = parasite->Object().Position().X;
    EXPECT_NEAR(Runner().Object().Position().X, held, 0.05);
    player.Wait(1.2);
    EXPECT_LT(parasite->Object().Position().X, shownAt - 0.5F);  // thrown back, away from where he faces
    ASSERT_TRUE(player.WaitUntil([&] { return !parasite->Object().IsActive(); }, 3));
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Win; }, 30));
    // He runs on after the finale and wins further along, not where he was held.
    EXPECT_GT(Runner().Object().Position().X, held + 5);
    const Vec2 away = CurrentLevel().Object().Find("Points/FlyAway")->Position();
    // The boss goes on moving after the win until he reaches this point.
    EXPECT_TRUE(player.WaitUntil([&] { return (boss->Object().Position() - away).Length() < 0.01F; }, 15));

    // The last level has its own set of buttons: the menu is offered, and no next level.
    EXPECT_EQ(Alpha("LastLevel"), 1);
    EXPECT_EQ(Alpha("InterLevel"), 0);
    EXPECT_TRUE(player.IsShown("Menu"));
    EXPECT_FALSE(player.IsShown("Next"));
    EXPECT_THAT(Master().EventGUIDHolder().SavedGUIDs(), testing::Contains(SecretAgent));
    // One past the last index, 6. Opening the mode again with that value starts over at the first
    // level and saves 0.
    EXPECT_EQ(SavedLevel(), 7);
    player.Open("Menu");
    player.Open("VelkinMode");
    EXPECT_EQ(CurrentLevel().Object().Name(), "FirstShots");
    EXPECT_EQ(SavedLevel(), 0);
}

TEST_F(VelkinRules, AWinStopsTheCameraAndNextPlaysTheNextLevelAlsoAfterARestart) {
    OpenLevel(0);
    KillEveryEnemy();
    Start();
    // The camera stops first and the win follows within two seconds, so there is a moment with no
    // target and no win yet.
    ASSERT_TRUE(player.WaitUntil([] { return !CameraTarget(); }, 40));
    EXPECT_NE(State(), LevelState::Win);
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Win; }, 2));
    player.Wait(1.5);
    EXPECT_EQ(player.Read("WinPanel/Frame/Title"), "Level 1");
    EXPECT_EQ(Alpha("InterLevel"), 1);
    EXPECT_EQ(SavedLevel(), 1);
    player.Tap("Next");
    player.RunFrames(3);
    EXPECT_EQ(CurrentLevel().Object().Name(), "OverTheGap");

    // A restart keeps nothing but the save, so the level must come from there.
    player.Restart();
    player.Open("VelkinMode");
    EXPECT_EQ(CurrentLevel().Object().Name(), "OverTheGap");
}

TEST_F(VelkinRules, OnlyALivingRunnerWinsAndOnlyOnce) {
    // His body, fallen into the finish, wins nothing.
    OpenLevel(0);
    KillEveryEnemy();
    Start();
    const Vec2 finish = CurrentLevel().Finish()->Object().Position();
    ASSERT_TRUE(player.WaitUntil([&] { return Runner().Object().Position().X > finish.X - 2; }, 40));
    // Killed just short of the finish, then put into it by hand, so the trigger meets a dead
    // runner.
    Runner().GetHit({1, 0});
    Runner().Object().SetPosition(finish);
    player.Wait(2);
    EXPECT_EQ(State(), LevelState::Loose);
    EXPECT_EQ(SavedLevel(), 0);

    // A second entry advances the level once; a death after the win leaves it won.
    OpenLevel(0);
    KillEveryEnemy();
    Start();
    ASSERT_TRUE(player.WaitUntil([] { return State() == LevelState::Win; }, 40));
    // Out of the finish and back in makes a second entry. The save must read 1, not 2.
    Runner().Object().SetPosition(finish + Vec2{-3, 0});
    player.RunFrames(2);
    Runner().Object().SetPosition(finish);
    player.Wait(2);
    EXPECT_EQ(SavedLevel(), 1);
    // A death now must change neither the state nor the buttons shown.
    Runner().GetHit({1, 0});
    player.Wait(1.5);
    EXPECT_EQ(State(), LevelState::Win);
    EXPECT_TRUE(player.IsShown("Next"));
    EXPECT_FALSE(player.IsShown("Retry"));
}

TEST_F(VelkinRules, OnlyThePanelsOfTheLatestStateComeIn) {
    OpenLevel(0);
    Start();
    // States are set directly, which puts the two changes exactly half a second apart.
    CurrentLevel().StatesPresenter()->ChangeState(LevelState::Shoot);
    player.Wait(0.5);
    CurrentLevel().StatesPresenter()->ChangeState(LevelState::Loose);
    player.Wait(0.8);
    // It is 1.3 seconds since the first change and 0.8 since the second. A panel still waiting on
    // the first would have come in by now.
    EXPECT_LT(Alpha("ShootPanel"), 0.01F);
    EXPECT_LT(Alpha("LosePanel"), 0.01F);  // a second after the latest change, not the first
    // Now 1.4 seconds after the second change, so its panel is fully in and the first one never
    // appeared.
    player.Wait(0.6);
    EXPECT_EQ(Alpha("LosePanel"), 1);
    EXPECT_LT(Alpha("ShootPanel"), 0.01F);
}

TEST_F(VelkinRules, ACorpseInTheParasiteTriggerPicksUpNothing) {
    OpenLevel(6);
    Start();
    // Killed before he is moved, so the trigger is entered by a body.
    Runner().GetHit({1, 0});
    Runner().Object().SetPosition(Named<ParasiteTrigger>("ParasiteTrigger")->Object().Position());
    player.Wait(2);
    // The finale would have stopped him, so a speed above zero shows that it did not begin.
    EXPECT_GT(Runner().Movement().Speed(), 0);
    EXPECT_FALSE(Find<Parasite>()->Object().GetComponentInChildren<Animator>(Inactive::Include)->Object().IsActive());
}

TEST_F(VelkinRules, ADamagedSaveOpensTheFirstLevel) {
    // No level has the index -1; the mode must fall back to the first one and repair the save as
    // well.
    OpenLevel(-1);
    EXPECT_EQ(CurrentLevel().Object().Name(), "FirstShots");
    EXPECT_EQ(SavedLevel(), 0);
}

}  // namespace
}  // namespace tarvelo::velkin
