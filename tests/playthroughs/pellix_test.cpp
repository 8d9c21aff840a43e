/*
 * Checks the rules of the Pellix mode in play: shots and their charges, ragdolls, hostages,
 * explosives, bosses, the knife, the gravity gun, and the screens and pay that follow a level.
 * Most tests open a level by index, act through aimed shots, drawn paths or direct hits on
 * objects, and read the result from the scene and the interface. Direct hits bypass aiming where
 * only the consequences matter. Many checks depend on timing, so the waits are chosen to fall
 * before or after a certain moment and should not be changed lightly.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton/state_animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/pellix/enemies/hittable_bone.h"
#include "modes/pellix/enemies/ragdoll_enemy.h"
#include "modes/pellix/enemies/toilet_enemy.h"
#include "modes/pellix/hostages/hostage_monster.h"
#include "modes/pellix/hostages/hostage_pet.h"
#include "modes/pellix/obstacles/moving_platform.h"
#include "modes/pellix/obstacles/wood_logic.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/weapons/gun/bullet.h"
#include "modes/pellix/weapons/gun/bullets_pool.h"
#include "modes/pellix/weapons/knife/knife_projectile.h"
#include "shell/coins/coins_service.h"
#include "shell/levels/coins_screens.h"
#include "shell/progress/session_progress_service.h"
#include "shell/tutorial/tutorial_player.h"
#include "support/ads.h"
#include "support/pellix_play.h"

namespace tarvelo::pellix {
namespace {

using namespace engine;
using shell::GameMode;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

constexpr float StraightUp = 90;
const std::string GoldenStatue = "ab29c0e0-61b1-4d2a-b0e5-05188db752ff";
// The same path wins OverTheTop in the table of level solutions; if that level changes, both need
// a new one.
const std::vector<Vec2> OverTheWall = {{-5, 6.7F}, {0, 9.5F}, {5, 7.2F}, {8.5F, 3}};

GameObject& InLevel(std::string_view path) { return *Objects().Find<LevelService>()->Object().Find(path); }

// Looked up anew at each call, so after a change of level or a replay it is the present boss's bar
// that is read.
Ref<Image> BossBar() { return Objects().Find<ToiletEnemy>()->Object().Find("HealthBar/Fill")->GetComponent<Image>(); }

TEST_F(PellixPlay, AFreshPlayerIsTaughtWinsIsPaidAndGoesOn) {
    player.Open("Pellix");
    EXPECT_THAT(player.Read("Caption"), HasSubstr("Hold to aim"));
    CloseTutorial();
    EXPECT_EQ(ChargesShown(), 3);

    const Ref<GameObject> laser = Level().GetCharacter().Object().Find("Laser");
    EXPECT_FALSE(laser->IsActive());
    Aim(5);
    EXPECT_TRUE(laser->IsActive());
    // Aiming alone must not shoot; the bullet leaves and a charge is spent only on release.
    EXPECT_EQ(Count<Bullet>(), 0);
    player.Up();
    EXPECT_FALSE(laser->IsActive());
    EXPECT_EQ(ChargesShown(), 2);

    ASSERT_TRUE(player.WaitUntil(IsOver, 2));
    // Two checks around the screen's delay: absent 2.5 seconds after the end, there at 3.
    player.Wait(2.5);
    EXPECT_FALSE(player.IsShown("LEVEL 1"));
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("LEVEL 1"));
    EXPECT_FALSE(player.IsShown("ReplayButton"));
    // The figure is shown with a plus sign, which std::stoi accepts. The range is 10 up to 19.
    const int pay = std::stoi(player.Read("Pay"));
    EXPECT_THAT(pay, AllOf(Ge(10), Lt(20)));
    EXPECT_EQ(player.Read("CoinCounter"), std::to_string(200 + pay));

    player.Tap("X2");
    WatchAd(player);
    // The video adds the same pay once more: with a pay of 14 the counter goes from 214 to 228.
    EXPECT_EQ(player.Read("CoinCounter"), std::to_string(200 + 2 * pay));
    // The button must be dead after one use, or the pay could be doubled again.
    EXPECT_FALSE(
        Find<shell::WinScreen>()->Object().Find("Frame/Body/VideoButton")->GetComponent<Button>()->IsOperable());

    Continue("Next");
    EXPECT_EQ(LevelName(), "BankShot");
    EXPECT_TRUE(player.IsShown("ReplayButton"));

    player.Restart();
    player.Open("Pellix");
    // After a restart both the level reached and the seen tutorial have to come from the save.
    EXPECT_EQ(LevelName(), "BankShot");
    EXPECT_FALSE(player.IsShown("Got it"));
}

TEST_F(PellixPlay, EachVariantHasItsOwnHintAndAnyOtherModeNone) {
    for (const GameMode mode : {GameMode::FreeROZov, GameMode::ThrowKnifeEvent, GameMode::GravityGun}) {
        player.Open("Pellix", mode);
        ASSERT_EQ(Count<shell::TutorialView>(), 1);
        // One view must exist, and it must belong to the mode just opened, so hints left over from
        // the mode before would fail here.
        EXPECT_EQ(Find<shell::TutorialView>()->GameMode, mode);
    }
    player.Open("Pellix", GameMode::Tolvern);
    EXPECT_FALSE(player.IsShown("Got it"));
}

TEST_F(PellixPlay, ABankShotKeepsItsSpeedAndTearsTheEnemyApart) {
    OpenLevel(1);
    const int joints = Count<HingeJoint>();
    Aim(43);
    player.Up();

    const Ref<RigidBody> bullet = Find<Bullet>()->Object().GetComponent<RigidBody>();
    // Kept before the bounce, to be compared with the velocity after it.
    const Vec2 outward = bullet->Velocity();
    EXPECT_NEAR(outward.Length(), 25, 0.01);
    ASSERT_TRUE(player.WaitUntil([bullet] { return bullet->Velocity().Y < 0; }, 1));
    // Off a level surface only the vertical part turns round. A shot at 43 degrees with speed 25
    // goes from about (18.3, 17.0) to (18.3, -17.0).
    EXPECT_TRUE(IsNear(bullet->Velocity(), {outward.X, -outward.Y}, 0.01F));
    ASSERT_TRUE(player.WaitUntil(IsOver, 2));
    EXPECT_NEAR(bullet->Velocity().Length(), 25, 0.01);

    player.Wait(0.3);
    // Each joint that tears is gone from the count, so fewer than at the start means that parts
    // have come off.
    EXPECT_LT(Count<HingeJoint>(), joints);
}

TEST_F(PellixPlay, APartStruckLaterBleedsOnTimeAndOnlyOnce) {
    OpenLevel(0);
    GameObject& head = *Find<RagdollEnemy>()->Object().Find("Figure/Hips/Belly/Chest/Head");
    const auto bleeding = [] {
        return std::ranges::count_if(Objects().FindAll<ParticleSystem>(),
                                     [](const Ref<ParticleSystem>& blood) { return blood->IsPlaying(); });
    };
    const int joints = Count<HingeJoint>();
    // Effects that play anyway are counted first, so that later counts can be compared with this
    // one and not with zero.
    const auto calm = bleeding();
    // Two hits on the same head, due at 0.5 and 0.6 seconds. The test looks at 0.45, before both,
    // at 0.55, between them, and at 0.65, after both; only the first may kill, bleed and tear a
    // joint.
    head.GetComponent<HittableBone>()->DelayHit(0.5F, {6, 0});
    head.GetComponent<HittableBone>()->DelayHit(0.6F, {6, 0});

    player.Wait(0.45);
    EXPECT_EQ(EnemiesAlive(), 1);
    EXPECT_EQ(bleeding(), calm);
    // Taken just before the hit, because the head flies off while the blood has to stay where it
    // was struck.
    const Vec2 struck = head.Position();
    player.Wait(0.1);
    EXPECT_EQ(EnemiesAlive(), 0);
    EXPECT_EQ(Count<HingeJoint>(), joints - 1);
    const auto wounds = bleeding();
    ASSERT_GT(wounds, calm);
    for (const auto& blood : Objects().FindAll<ParticleSystem>()) {
        // Systems nested in another are passed over; only the outermost has its place checked.
        if (blood->IsPlaying() && !blood->Object().Parent()->GetComponent<ParticleSystem>()) {
            EXPECT_FALSE(blood->Object().IsUnder(head));
            EXPECT_LT((blood->Object().Position() - struck).Length(), 0.2F);
        }
    }
    player.Wait(0.1);
    EXPECT_EQ(bleeding(), wounds);
    EXPECT_EQ(Count<HingeJoint>(), joints - 1);
}

TEST_F(PellixPlay, OutOfShotsRestartRepeatsTheLevelAndTheVideoSkipsIt) {
    // Three shots straight up use up all the charges without hitting anyone, and the wait then
    // lets the lose screen come.
    const auto missThrice = [this] {
        for (int shot = 0; shot < 3; ++shot) Fire(StraightUp);
        WaitOutTheEnd();
    };
    OpenLevel(3);
    missThrice();
    EXPECT_TRUE(player.IsShown("LEVEL 4"));
    EXPECT_EQ(player.Read("Pay"), "+0");
    Continue("Restart");
    EXPECT_EQ(LevelName(), "ChainReaction");
    EXPECT_EQ(ChargesShown(), 3);

    missThrice();
    player.Tap("Skip");
    // A video closed early earns nothing, so the level stays and the offer can be taken again.
    CloseAd(player);
    EXPECT_EQ(LevelName(), "ChainReaction");
    player.Tap("Skip");
    WatchAd(player);
    player.Wait(0.5);
    EXPECT_EQ(LevelName(), "Hostages");
    EXPECT_TRUE(player.IsShown("ReplayButton"));
}

TEST_F(PellixPlay, ReplayStartsAfreshButNotOnceTheLevelHasEnded) {
    OpenLevel(1);
    // Aim and Up are used here instead of Fire so that the bullet is still in flight when the
    // replay is tapped; it must vanish and its charge come back.
    Aim(StraightUp);
    player.Up();
    player.Tap("ReplayButton");
    EXPECT_EQ(Count<Bullet>(), 0);
    EXPECT_EQ(ChargesShown(), 3);

    player.Wait(0.1);
    Fire(43);
    player.Tap("ReplayButton");
    EXPECT_EQ(LevelName(), "BankShot");
    // A level still over shows that the tap did nothing: a replay would have started it afresh.
    EXPECT_TRUE(IsOver());
}

TEST_F(PellixPlay, BulletsBeyondThePoolsFirstFillComeBackToo) {
    OpenLevel(3);
    // All twelve are taken before one can return, which makes the pool hand out more than it began
    // with. Shot straight up, they must all be back after 3.1 seconds.
    for (int i = 0; i < 12; ++i) Find<BulletsPool>()->Pop()->Shoot({-8, 5}, {0, 1});
    EXPECT_EQ(Count<Bullet>(), 12);
    player.Wait(3.1);
    EXPECT_EQ(Count<Bullet>(), 0);
}

TEST_F(PellixPlay, AHostageCowersUnderTheLaserAndAHitOnItLoses) {
    OpenLevel(4);
    const Ref<StateAnimator> panda = Find<HostagePet>()->Object().GetComponent<StateAnimator>();
    Aim(-6);
    EXPECT_EQ(panda->State(), "fear");
    // The finger is still down, so the laser moves away without a shot, and the fear has to pass
    // with it.
    player.Move({300, 200});
    player.Wait(0.1);
    EXPECT_EQ(panda->State(), "idle");

    Fire(-6);
    EXPECT_EQ(Level().State(), LevelState::Lose);
    // Only the hostage that was hit is lost; the other is still there to despair.
    EXPECT_EQ(Count<HostageMonster>(), 1);
    player.Wait(0.1);
    EXPECT_EQ(Find<HostagePet>()->Object().GetComponent<StateAnimator>()->State(), "despair");
    WaitOutTheEnd();
    EXPECT_TRUE(player.IsShown("Restart"));
}

TEST_F(PellixPlay, ABlastStrikesAHostageDown) {
    OpenLevel(4);
    // The hit has no force of its own, so what happens to the hostages comes from the barrel's
    // blast.
    InLevel("Obstacles/Barrel").GetComponent<IHittable>()->GetHit({});
    ASSERT_TRUE(player.WaitUntil(IsOver, 1));
    EXPECT_EQ(Level().State(), LevelState::Lose);

    // It falls as a ragdoll, drawn where its bodies are.
    GameObject& dog = Find<HostageMonster>()->Object();
    const Ref<GameObject> head = dog.Find("Body/Head");
    const Vec2 standing = head->Position();
    player.Wait(1);
    EXPECT_GT((head->Position() - standing).Length(), 0.05F);
    // The drawn figure and the physics rig are separate trees, and their heads must coincide once
    // the ragdoll has taken over.
    EXPECT_TRUE(IsNear(head->Position(), dog.Find("Rig/Physics/Body/Head")->Position(), 0.01F));
}

// The blast travels at 12 units a second, so explosives 3 units apart should go off 0.25 seconds
// after one another, give or take 0.04.
TEST_F(PellixPlay, EachExplosiveLightsTheNextAfterTheTimeThatItsBlastTakesToGetThere) {
    OpenLevel(3);
    Aim(52);
    player.Up();

    Ref<GameObject> last;
    for (const std::string name : {"Fireworks", "Dynamite", "Barrel", "BigDynamite"}) {
        const Ref<GameObject> next = InLevel("Obstacles/" + name);
        // Each wait ends when an explosive goes, so the next one's time starts at that moment. The
        // names must therefore stay in the order of the chain.
        const double start = Time().Now();
        ASSERT_TRUE(player.WaitUntil([next] { return !next->IsActive(); }, 2)) << name;
        // The first is lit by the shot and not by a blast, so it has no distance to be timed
        // against.
        if (last) {
            EXPECT_NEAR(Time().Now() - start, (next->Position() - last->Position()).Length() / 12, 0.04) << name;
        }
        last = next;
    }
}

TEST_F(PellixPlay, APlankKillsOnlyWhoeverStandsOnIt) {
    OpenLevel(2);
    // A hit without force must leave the plank's rider alive; the same hit with a push kills him
    // and nobody else.
    InLevel("Obstacles/Plank").GetComponent<WoodLogic>()->GetHit({});
    EXPECT_EQ(EnemiesAlive(), 2);
    InLevel("Obstacles/Plank").GetComponent<WoodLogic>()->GetHit({1, 0});
    EXPECT_EQ(EnemiesAlive(), 1);
}

TEST_F(PellixPlay, AnEnemyWhoLosesHisFootingDiesOfTheFallAndThatEndsTheAim) {
    OpenLevel(0);
    Aim(StraightUp);
    // Takes the ground from under him while the player is aiming. After 0.3 seconds he is still
    // falling and alive, which shows that it is the landing that kills.
    InLevel("Walls/Plinth").SetActive(false);
    player.Wait(0.3);
    EXPECT_EQ(EnemiesAlive(), 1);
    EXPECT_TRUE(player.WaitUntil(IsOver, 2));
    // The finger was never lifted, so the laser has to be put out by the end of the level itself.
    EXPECT_FALSE(Level().GetCharacter().Object().Find("Laser")->IsActive());
}

TEST_F(PellixPlay, ARollingStoneKills) {
    OpenLevel(5);
    InLevel("Obstacles/Stone").GetComponent<IHittable>()->GetHit({20, 0});
    // One of the two enemies is left, so the stone has killed exactly one when this comes true.
    EXPECT_TRUE(player.WaitUntil([] { return EnemiesAlive() == 1; }, 5));
}

TEST_F(PellixPlay, AfterTheFirstSetTheLoopingSetRepeats) {
    // The first ten levels are played once, then those at indices 6 to 9 go round. With 15
    // completed, five past the first set, (15 - 10) % 4 = 1 picks the second of the four, Ropes.
    for (const auto& [completed, name] : {std::pair{10, "Conveyor"}, {13, "Surrounded"}, {15, "Ropes"}}) {
        OpenLevel(completed);
        EXPECT_EQ(LevelName(), name);
    }
}

TEST_F(PellixPlay, APlatformVisitsItsPointsInTheOrderOfItsType) {
    const auto visits = [this](const std::string& type, int points) {
        // Doubled braces come out of fmt as single ones, while the line for Part is not formatted
        // and so has them as they are.
        std::string yaml =
            fmt::format("components: {{MovingPlatform: {{type: {}, speed: 100, delayOnPoint: 0.5}}}}\n", type);
        yaml += "children:\n  Part: {components: {MovingPart: {}}}\n";
        for (int x = 0; x < points; ++x)
            yaml += fmt::format("  P{0}: {{position: [{0}, 0], components: {{MovingPoint: {{}}}}}}\n", x);
        const Ref<GameObject> platform = Make(yaml);
        // Called by the test because this platform is made on its own and not with a level. Its
        // points already exist by then.
        platform->GetComponent<MovingPlatform>()->Initialize();

        std::vector<float> stops;
        // At speed 100 the one unit between points takes 0.01 seconds, so nearly all the time is
        // spent standing. Looking first at 0.25 and then every 0.5 falls near the middle of each
        // stop, far enough from the moves for the small drift not to matter.
        for (player.Wait(0.25); stops.size() < 6; player.Wait(0.5))
            stops.push_back(platform->Find("Part")->Position().X);
        return stops;
    };
    EXPECT_THAT(visits("PingPong", 3), ElementsAre(0, 1, 2, 1, 0, 1));
    EXPECT_THAT(visits("Cycle", 3), ElementsAre(0, 1, 2, 0, 1, 2));
    // With a single point there is no next one to turn to, and the part must simply stay.
    EXPECT_THAT(visits("PingPong", 1), testing::Each(0));
}

TEST_F(PellixPlay, TheBossIsWornDownOverHisEventWhichThenUnlocksItsRewardAndStartsOver) {
    const auto hitEveryone = [] {
        for (const auto& enemy : Objects().FindAll<Enemy>()) enemy->GetHit({});
    };
    OpenLevel(0, GameMode::FreeROZov);
    // The bar starts at 3/3 and goes to 2/3, then from 2/3 to 1/3 in the next level, so the damage
    // is carried over from one level to the next.
    for (const float health : {3.0F, 2.0F}) {
        EXPECT_FLOAT_EQ(BossBar()->Fill(), health / 3);
        hitEveryone();
        EXPECT_FLOAT_EQ(BossBar()->Fill(), (health - 1) / 3);
        WaitOutTheEnd();
        ASSERT_FALSE(IsOver()) << "the next level follows without a screen";
    }
    // Checked right before the last hit, so the unlocking can only come from finishing the event.
    EXPECT_THAT(Master().EventGUIDHolder().SavedGUIDs(), testing::Not(Contains(GoldenStatue)));

    hitEveryone();
    EXPECT_FALSE(BossBar()->Object().IsActive());
    WaitOutTheEnd();
    EXPECT_TRUE(player.IsShown("Event complete!"));
    EXPECT_TRUE(player.IsShown("Statue"));
    EXPECT_FALSE(player.IsShown("Ninja"));
    // Still the 200 of a fresh player: the event pays with its statue and not with coins.
    EXPECT_EQ(Master().CoinsService().CoinsCount(), 200);
    EXPECT_THAT(Master().EventGUIDHolder().SavedGUIDs(), Contains(GoldenStatue));

    Continue("Next");
    EXPECT_EQ(LevelName(), "Gatehouse");
    // The event has begun again with a whole boss, and the win that follows leads on to BackDoor
    // as it did the first time.
    EXPECT_FLOAT_EQ(BossBar()->Fill(), 1);
    hitEveryone();
    WaitOutTheEnd();
    EXPECT_EQ(LevelName(), "BackDoor");
}

TEST_F(PellixPlay, AFinishedEventCanBePlayedAgainFromItsScreen) {
    OpenLevel(2, GameMode::ThrowKnifeEvent);
    for (const auto& enemy : Objects().FindAll<Enemy>()) enemy->GetHit({});
    WaitOutTheEnd();
    EXPECT_TRUE(player.IsShown("Ninja"));
    Continue("PlayAgainButton");
    EXPECT_EQ(LevelName(), "OverTheTop");
}

TEST_F(PellixPlay, AHitOnTheBossCountsOnlyIfTheLevelIsWon) {
    OpenLevel(1, GameMode::FreeROZov);
    Find<ToiletEnemy>()->GetHit({});
    player.Tap("ReplayButton");
    // The replay throws away the hit: the boss is full again and not at 2/3.
    EXPECT_FLOAT_EQ(BossBar()->Fill(), 1);
}

TEST_F(PellixPlay, AKnifeFollowsItsPathThroughTheBubblesAndTheirCoinsOutlastTheBosssSave) {
    OpenLevel(0, GameMode::ThrowKnifeEvent);
    Draw(OverTheWall);
    EXPECT_EQ(Level().State(), LevelState::Win);
    EXPECT_EQ(ChargesShown(), 1);
    // The knife that strikes the boss stays stuck in him, as a child of his object.
    EXPECT_TRUE(Find<KnifeProjectile>()->Object().IsUnder(Find<ToiletEnemy>()->Object()));

    // Both values are read after the win, so saving the boss's health, down from 3 to 2, must not
    // have wiped the three coins from the bubbles.
    const shell::PellixEventData saved = Master().SessionProgressService().PellixEventData();
    EXPECT_EQ(saved.ThrowKnifeCoinsCount, 3);
    EXPECT_EQ(saved.QuorlBossHealth, 2);
}

TEST_F(PellixPlay, AKnifeStepsOnceAFrameTowardItsNextPointAndFacesIt) {
    OpenLevel(1, GameMode::ThrowKnifeEvent);
    const Ref<KnifeProjectile> knife = Make("from: modes/pellix/weapons/knife")->GetComponent<KnifeProjectile>();
    knife->Object().SetPosition({-11, 11});
    // The second point lies closer than a frame's flight: the knife stops on it for that frame.
    knife->Construct({{-11, 11}, {-10.9F, 11}, {-10, 11}, {-10, 12}});
    player.RunFrames(1);
    EXPECT_TRUE(IsNear(knife->Object().Position(), {-11, 11})) << "on its first point already";
    player.RunFrames(1);
    EXPECT_TRUE(IsNear(knife->Object().Position(), {-10.9F, 11}));
    player.RunFrames(1);
    // Speed 14 times the frame's length; at sixty frames a second that would be about 0.23.
    const float step = 14 * Time().Delta();
    EXPECT_TRUE(IsNear(knife->Object().Position(), {-10.9F + step, 11}));
    EXPECT_NEAR(knife->Object().Angle(), 0, 0.01F);
    // Past 11.2 it is on the last, vertical stretch, so its angle must have turned from 0 to 90.
    EXPECT_TRUE(player.WaitUntil([&] { return knife->Object().Position().Y > 11.2F; }, 0.5));
    EXPECT_NEAR(knife->Object().Angle(), 90, 0.01F) << "it faces the point that it heads for";
}

TEST_F(PellixPlay, AKnifeNeedsAPathFromTheThrowerAndGoesWithItsLevel) {
    OpenLevel(1, GameMode::ThrowKnifeEvent);
    // Neither a drag that starts away from the thrower nor a lone point at his place makes a path,
    // and neither may cost a charge.
    player.Drag({640, 200}, {900, 200}, 0.3);
    Draw({{-10, 2.1F}});
    EXPECT_EQ(Count<KnifeProjectile>(), 0);
    EXPECT_EQ(ChargesShown(), 3);

    player.Drag(player.ToScreen({-10, 2}), player.ToScreen({-10, 12}), 0.3);
    EXPECT_EQ(Count<KnifeProjectile>(), 1);
    player.Tap("ReplayButton");
    EXPECT_EQ(Count<KnifeProjectile>(), 0);

    player.Wait(0.1);
    // Three knives that hit nobody use up the charges, and the level must then be lost without
    // further input.
    for (int knife = 0; knife < 3; ++knife) Draw({{-8, 3}});
    EXPECT_EQ(Count<KnifeProjectile>(), 3) << "each flies on into the wall";
    EXPECT_TRUE(player.WaitUntil([] { return Level().State() == LevelState::Lose; }, 1));
}

TEST_F(PellixPlay, TheGravityGunPullsHoldsAndThrowsAlsoAfterAReplayInMidPull) {
    OpenLevel(0, GameMode::GravityGun);
    Aim(-3);
    player.Up();
    // Long enough for the ball to be on its way but not yet held, so the replay comes in the
    // middle of the pull.
    player.Wait(0.2);
    EXPECT_LT(InLevel("Obstacles/IronBall").Position().X, -3.5);
    player.Tap("ReplayButton");
    CloseTutorial();

    // Nothing hangs above to be caught, so this costs nothing, and neither does the catch after
    // it. The charge goes only with the throw.
    Fire(StraightUp);
    Fire(-3);
    EXPECT_EQ(ChargesShown(), 3);
    // Taken after the replay, so it is the ball of the level now being played.
    const GameObject& ball = InLevel("Obstacles/IronBall");
    EXPECT_TRUE(IsNear(ball.Position(), {-7.6F, 1.9F}, 0.3F));

    Aim(20);
    // A held ball follows the aim, and so rises when it goes up to 20 degrees.
    EXPECT_GT(ball.Position().Y, 2.5);
    player.Up();
    EXPECT_EQ(ChargesShown(), 2);
    EXPECT_TRUE(player.WaitUntil([] { return Level().State() == LevelState::Win; }, 2));
}

TEST_F(PellixPlay, APullThatGetsNowhereCostsNothing) {
    OpenLevel(0, GameMode::GravityGun);
    Aim(-3);
    player.Up();
    // A static body does not yield to any force, so the pull can never bring the ball in and has
    // to give up by itself. The charges stay at 3, and the catch and throw that follow must still
    // work.
    InLevel("Obstacles/IronBall").GetComponent<RigidBody>()->SetType(BodyType::Static);
    player.Wait(3.2);
    EXPECT_EQ(ChargesShown(), 3);

    Fire(-3);
    Fire(20);
    EXPECT_EQ(Level().State(), LevelState::Win);
}

TEST_F(PellixPlay, TheWholeRoomIsSeenOnAnyScreen) {
    OpenLevel(1);
    // From 4:3 to wider than 21:9, with widths from 1.33 to 2.37 times the height.
    for (const Vec2 screen : {Vec2{1024, 768}, {1280, 800}, {1280, 720}, {2560, 1080}}) {
        player.Resize(screen);
        player.Wait(0.1);
        const Rect view = Camera::Main()->View();
        // Two opposite corners are enough: a rectangle that holds both holds the whole room
        // between them.
        EXPECT_TRUE(view.Contains({-13, 0}) && view.Contains({13, 13})) << screen.X << "x" << screen.Y;
    }
}

}  // namespace
}  // namespace tarvelo::pellix
