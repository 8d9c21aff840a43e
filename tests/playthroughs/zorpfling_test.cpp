/*
 * Plays the sling mode through its controls and checks its rules: aiming and throwing, what a tap
 * does to different drones, damage to blocks and toilets, winning, losing and the saved progress.
 * A test mostly opens a level, throws at a chosen angle and waits a set time, so angles, taps and
 * waits fit the layout of that level and change together with it. Where the exact blow matters,
 * the sling is skipped and OnCollided is called with a damage type and amount. Drones come to the
 * sling one at a time, so a further throw that is meant to count has to follow WaitForTheDrone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/skeleton/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "modes/zorpfling/blocks/zorp_material_presenter.h"
#include "modes/zorpfling/drones/zorp_dron_presenter.h"
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/sound/sound_master.h"
#include "modes/zorpfling/tutorial/zorp_tutorial.h"
#include "services/unlocks/event_guid_holder.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/zorpfling_play.h"

namespace tarvelo::zorpfling {
namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

// The id that must be among the unlocked ones once the last level has been won for the first time.
constexpr const char* DronePilot = "7842a7c0-db16-4e5e-b54c-dcd3aa3a44c8";

// The shipped levels, by their place in the list.
constexpr int Tower = 0;
constexpr int Posts = 2;
constexpr int Wall = 3;
constexpr int Well = 4;
constexpr int Shelf = 5;
constexpr int Keep = 6;
constexpr int Bunker = 7;
constexpr int Fort = 9;
// The last valid place is LevelCount - 1, which is Fort, so LevelCount itself serves as the first
// saved value outside the list.
constexpr int LevelCount = 10;

// The helpers search the scene afresh at each call and keep nothing, so they still answer
// correctly after a test has opened another level.
class ZorpflingRules : public ZorpflingPlay {
protected:
    static std::vector<Ref<ZorpDronPresenter>> Drones() { return Objects().FindAll<ZorpDronPresenter>(); }
    // Null while the next drone is still hopping up, so tests also use it to tell whether a
    // release can throw anything.
    static Ref<ZorpDronPresenter> OnTheSling() { return Find<SlingShotPresenter>()->SlingShotContainer().Current(); }
    static std::vector<Ref<ZorpEnemyPresenter>> Toilets() { return Objects().FindAll<ZorpEnemyPresenter>(); }
    static std::vector<Ref<ZorpMaterialPresenter>> Blocks() { return Objects().FindAll<ZorpMaterialPresenter>(); }

    // The first presenter of the type decides, even if another of the same type follows. A type
    // that is not in the scene counts as silent.
    static bool IsPlaying(SoundType type) {
        for (const auto& sound : Objects().FindAll<SoundPresenter>()) {
            if (sound->Type == type) return sound->Object().GetComponent<AudioSource>()->IsPlaying();
        }
        return false;
    }
    // World positions in the order of the children, so an index stands for the same dot from one
    // call to the next.
    static std::vector<Vec2> Dots() {
        std::vector<Vec2> dots;
        for (const auto& dot : Find<SlingShotPresenter>()->Object().Find("Dots")->Children()) {
            dots.push_back(dot->Position());
        }
        return dots;
    }
    static Ref<RigidBody> Body(const Ref<ZorpDronPresenter>& drone) {
        return drone->Object().GetComponent<RigidBody>();
    }
    /// The drone that was thrown last and is still about.
    static Ref<ZorpDronPresenter> Flying() {
        Ref<ZorpDronPresenter> flying;
        for (const auto& drone : Drones()) {
            // A drone waiting in the row or on the sling is not Dynamic, so the body type marks
            // the thrown ones. Later matches replace earlier ones, and with none in flight the
            // result is null.
            if (Body(drone)->Type() == BodyType::Dynamic) flying = drone;
        }
        return flying;
    }
    // Gives an empty name when no track is playing, so a comparison with a clip's name fails
    // instead of reading a null entry.
    static std::string ClipOf(const Ref<ZorpEnemyPresenter>& toilet) {
        const Ref<TrackEntry> entry = toilet->Object().Find("Figure")->GetComponent<Animator>()->Current();
        return entry ? entry->Name() : "";
    }
    // Aimed 60 degrees below the horizon, the drone goes into the ground near the sling and uses
    // up a turn without reaching a toilet.
    void ThrowAway() { Throw(-60, LongestPull); }
    /// A release without a pull, after which the drone lies still by the sling.
    void Drop() {
        WaitForTheDrone();
        player.Down(player.ToScreen(LaunchPoint()));
        player.Up();
        player.Wait(2.5);
    }
};

TEST_F(ZorpflingRules, TheBannerOpensTheFirstLevelAndEachTutorialPageShowsOnce) {
    player.Open("Menu");
    player.Tap("DroneSlingshot");
    player.Wait(0.6);
    // Accept is pressed twice: this press leads to the ad, and the one after the ad opens the
    // level.
    player.Tap("DroneSlingshotBanner/Accept");
    WatchAd(player);
    player.Wait(1.5);
    player.Tap("DroneSlingshotBanner/Accept");
    player.Wait(1.5);
    ASSERT_EQ(Scenes().ActiveName(), "Zorpfling");
    EXPECT_EQ(player.Read("Number"), "1");
    EXPECT_TRUE(player.IsShown("Press on the sling, pull back and let go!"));
    EXPECT_FALSE(player.IsShown("Tap anywhere while a drone flies, and it shows what it can do!"));
    player.Tap("Pull/GotIt");
    EXPECT_FALSE(player.IsShown("How to play"));

    // Each load of the level shows the next page not yet seen: first the pull, then the tap, then
    // none.
    player.Tap("Restart");
    player.Wait(1.5);
    EXPECT_TRUE(player.IsShown("Tap anywhere while a drone flies, and it shows what it can do!"));
    player.Tap("Tap/GotIt");
    player.Tap("Restart");
    player.Wait(1.5);
    EXPECT_FALSE(player.IsShown("How to play"));
}

TEST_F(ZorpflingRules, TheSlingAimsOnlyFromItselfAndThrowsAlongItsDots) {
    OpenLevel(Tower);
    const Ref<ZorpDronPresenter> first = OnTheSling();
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsNear(first->Position(), LaunchPoint(), 0.01F));
    // The order in which the drones are found is not relied on: whichever end of the list is not
    // the first drone must be the second. This holds for a row of two.
    const Ref<ZorpDronPresenter> second = Drones().back() == first ? Drones().front() : Drones().back();
    player.Wait(0.6);
    EXPECT_TRUE(IsNear(second->Object().LocalPosition(), {0, 0}, 0.01F)) << "the row closes up";

    // A press beside the sling aims nothing.
    player.Down(player.ToScreen(LaunchPoint() + Vec2{2.5F, 0}));
    player.Move(player.ToScreen(LaunchPoint() + Vec2{1.5F, -1}));
    // Two outcomes pass here, no dots made yet or dots that are hidden, since a press beside the
    // sling may come before the first aim.
    EXPECT_TRUE(Dots().empty() || !Find<SlingShotPresenter>()->Object().Find("Dots")->IsActive());
    player.Up();
    EXPECT_EQ(OnTheSling(), first);

    // Steep, so as to fall short of the toilet.
    Pull(75, LongestPull);
    // Kept as the measure for the pulls below and for the flight after the release, so it has to
    // be read while the pull is at its longest.
    const std::vector<Vec2> longest = Dots();
    const auto sameAsLongest = [&longest] {
        const std::vector<Vec2> dots = Dots();
        return dots.size() == longest.size() &&
               std::ranges::equal(dots, longest, [](Vec2 a, Vec2 b) { return (a - b).Length() < 0.02F; });
    };
    // The thumb goes opposite to the throw: the direction of 75 degrees is taken away from the
    // launch point, here 2.5 units of it.
    player.Move(player.ToScreen(LaunchPoint() - Vec2::FromAngle(75) * 2.5F));
    EXPECT_TRUE(sameAsLongest()) << "a longer pull throws no further";
    player.Move(player.ToScreen(LaunchPoint() - Vec2::FromAngle(75) * 0.6F));
    EXPECT_FALSE(sameAsLongest());
    // Back to the longest pull before the release, as the flight is compared with the dots
    // recorded at that length. After the short pull the drone would fall behind them.
    player.Move(player.ToScreen(LaunchPoint() - Vec2::FromAngle(75) * LongestPull));
    // Read while still pulled, because the release swings the arm by more than 10 degrees within
    // 0.15 seconds.
    const float restingArm = Find<SlingShotPresenter>()->Object().Find("Sway/Frame/Arm")->LocalAngle();

    player.Up();
    EXPECT_TRUE(IsPlaying(SoundType::SlingShoot));
    player.Wait(0.15);
    EXPECT_LT(Find<SlingShotPresenter>()->Object().Find("Sway/Frame/Arm")->LocalAngle(), restingArm - 10);
    // The dots take the throw's speed for their own, as the drone has no drag and a mass of 1.
    player.Wait(0.35 - 0.15 - Clock::FixedDelta);
    // The 0.15 seconds already waited count towards the 0.35, less one physics step, and the fifth
    // dot is where the drone should be by then.
    EXPECT_TRUE(IsNear(first->Position(), longest[4], 0.25F));

    // While the next one hops, a release throws nothing; and one without a pull drops the drone.
    player.Wait(1.5);
    // Makes sure that the sling is really empty, or the throw that follows would send the second
    // drone off and prove nothing.
    ASSERT_FALSE(OnTheSling());
    Throw(75);
    WaitForTheDrone();
    EXPECT_EQ(OnTheSling(), second);
    Drop();
    // Less than 1 to the side and below 0.5 in height means that it fell at the foot of the sling
    // instead of flying.
    EXPECT_LT(std::abs(second->Position().X - LaunchPoint().X), 1);
    EXPECT_LT(second->Position().Y, 0.5F);
}

TEST_F(ZorpflingRules, KnocksWearBlocksDownAndBreakThemButMetalHoldsOut) {
    OpenLevel(Tower);
    const auto isFloor = [](const Ref<ZorpMaterialPresenter>& block) { return block->Object().Name() == "Floor"; };
    const auto blocks = Blocks();
    // The result is used without a check for the end, so the level needs a block named Floor.
    const Ref<ZorpMaterialPresenter> floor = *std::ranges::find_if(blocks, isFloor);
    const float health = floor->Health();
    floor->OnCollided(nullptr, DamageType::StrongHit, 25);
    EXPECT_EQ(floor->Health(), health - 25);
    EXPECT_EQ(floor->State(), MaterialState::Damaged);
    EXPECT_THAT(floor->Object().GetComponent<SpriteRenderer>()->Sprite().Name(), testing::EndsWith("wood-damaged"));
    EXPECT_TRUE(IsPlaying(SoundType::Box));

    std::vector<Ref<GameObject>> shards;
    for (const char* name : {"Shard1", "Shard2", "Shard3"}) shards.push_back(floor->Object().Find(name));
    // A fragment counts as flying only if it is active and its renderer is on, so it drops out of
    // the count whichever of the two is switched off.
    const auto flying = [&shards] {
        return std::ranges::count_if(shards, [](const Ref<GameObject>& shard) {
            return shard->IsActive() && shard->GetComponent<SpriteRenderer>()->IsEnabled();
        });
    };
    EXPECT_EQ(flying(), 0) << "the fragments wait inside";
    // The amount is the full starting health, 25 more than the block has left after the first
    // knock, so it is sure to break whatever that health is.
    floor->OnCollided(nullptr, DamageType::Explosion, health);
    // The collider is off at once, in the same call, while the fragments are looked for half a
    // second later.
    EXPECT_FALSE(floor->Object().GetComponent<Collider>()->IsEnabled());
    player.Wait(0.5);
    EXPECT_EQ(flying(), 3);
    player.Wait(3);
    EXPECT_EQ(flying(), 0) << "the fragments fade out";

    OpenLevel(Wall);
    for (int throwIt = 0; throwIt < 3; ++throwIt) {
        WaitForTheDrone();
        Throw(8, 1.1F);
        player.Wait(1);
    }
    // The search starts at 400, so the check after it passes only if some block has fallen below
    // that. With 400 and 380 in the level, for example, least ends at 380.
    float least = 400;
    for (const auto& block : Blocks()) {
        // An enabled collider means a block that has not broken, as breaking switches it off.
        EXPECT_TRUE(block->Object().GetComponent<Collider>()->IsEnabled());
        least = std::min(least, block->Health());
    }
    EXPECT_LT(least, 400) << "strong hits wear even metal down";
}

TEST_F(ZorpflingRules, AToiletDiesAtAKnockAndTheBossAtItsThirdHit) {
    OpenLevel(Tower);
    const Ref<ZorpEnemyPresenter> toilet = Toilets().front();
    Throw(30);
    ASSERT_TRUE(player.WaitUntil([&] { return toilet->ZorpDestructable().IsDead(); }, 4));
    EXPECT_EQ(ClipOf(toilet), "default_death_2");
    EXPECT_FALSE(toilet->Object().GetComponent<Collider>()->IsEnabled());
    // The toilet has several colliders. The first is off by now, so the one still enabled has to
    // be another, which the dead body keeps.
    const auto colliders = toilet->Object().GetComponents<Collider>();
    EXPECT_TRUE(std::ranges::any_of(colliders, [](const auto& collider) { return collider->IsEnabled(); }));

    OpenLevel(Fort);
    const auto isBoss = [](const auto& enemy) { return enemy->Type() == ZorpEnemyType::TolietBoss; };
    const auto toilets = Toilets();
    const Ref<ZorpEnemyPresenter> boss = *std::ranges::find_if(toilets, isBoss);
    // Each of the first two hits must leave the boss alive and play its clip. The second of
    // waiting lets the clip end, so that the next hit is seen to start it anew.
    for (int hit = 1; hit <= 2; ++hit) {
        boss->CommonDestructable().OnCollided(nullptr, DamageType::StrongHit, 20);
        EXPECT_FALSE(boss->ZorpDestructable().IsDead());
        EXPECT_EQ(ClipOf(boss), "hit");
        EXPECT_TRUE(IsPlaying(SoundType::Hit));
        player.Wait(1);
        EXPECT_EQ(ClipOf(boss), "default_idle");
    }
    boss->CommonDestructable().OnCollided(nullptr, DamageType::StrongHit, 20);
    EXPECT_TRUE(boss->ZorpDestructable().IsDead());
}

TEST_F(ZorpflingRules, ATapFansTheTripleOutIntoThree) {
    OpenLevel(Posts);
    Throw(45, LongestPull, 0.3);
    // Looked up after the tap, so the angles below are measured from the course the middle drone
    // has by then.
    const Ref<ZorpDronPresenter> triple = Flying();
    int extras = 0;
    for (const auto& body : Objects().FindAll<RigidBody>()) {
        if (body->Object().Name() == "Upper" || body->Object().Name() == "Lower") {
            EXPECT_EQ(body->Type(), BodyType::Dynamic);
            const float turn = DeltaAngle(Body(triple)->Velocity().Angle(), body->Velocity().Angle());
            // One extra turns up and the other down, so the size of the turn is compared: anything
            // from 10.5 to 13.5 degrees passes for either.
            EXPECT_NEAR(std::abs(turn), 12, 1.5F);
            ++extras;
        }
    }
    EXPECT_EQ(extras, 2);
    EXPECT_GT(Find<VirtualCamera>()->Noise.Amplitude, 0) << "the split jolts the view";

    // Once it has touched something, a tap splits it no more.
    OpenLevel(Posts);
    Throw(-30, LongestPull);
    // Long enough for a throw aimed 30 degrees downwards to hit the ground before the tap.
    player.Wait(0.6);
    TapAnywhere();
    // The extras may be missing or merely not set free, and both pass: only a Dynamic body would
    // mean a split.
    for (const auto& body : Objects().FindAll<RigidBody>()) {
        if (body->Object().Name() == "Upper" || body->Object().Name() == "Lower") {
            EXPECT_NE(body->Type(), BodyType::Dynamic) << "split after its first touch";
        }
    }
}

TEST_F(ZorpflingRules, ATapMakesTheBombardierDropItsBombAndVeerUpFaster) {
    OpenLevel(Wall);
    Throw(40, LongestPull);
    player.Wait(0.4);
    const Ref<ZorpDronPresenter> bombardier = Flying();
    // The velocity is read right before and right after the tap, so that the flight itself changes
    // it little.
    const Vec2 before = Body(bombardier)->Velocity();
    TapAnywhere();
    const Vec2 after = Body(bombardier)->Velocity();
    // The tap makes it half as fast again: from a speed of 10, for example, anything between 14.2
    // and 15.8 passes.
    EXPECT_NEAR(after.Length(), before.Length() * 1.5F, 0.8F);
    EXPECT_GT(after.Angle(), before.Angle());
    // The search goes through the children of the drone, so the bomb is no longer found once it
    // has been let go, even though it may still be falling.
    const Ref<GameObject> bomb = bombardier->Object().Find("Bomb");
    EXPECT_FALSE(bomb) << "the bomb has left the drone";
}

TEST_F(ZorpflingRules, ATapHangsTheThrowerInTheAirAndThenItDives) {
    OpenLevel(Well);
    Throw(40, LongestPull);
    const Ref<ZorpDronPresenter> thrower = Flying();
    player.Wait(0.6);
    TapAnywhere();
    // The place where the tap stopped it. It must be the same one second later, and by 1.6 seconds
    // the drone must be falling faster than 5.
    const Vec2 hanging = thrower->Position();
    player.Wait(1);
    EXPECT_TRUE(IsNear(thrower->Position(), hanging, 0.01F));
    player.Wait(0.6);
    EXPECT_LT(Body(thrower)->Velocity().Y, -5);
}

TEST_F(ZorpflingRules, ATapBlowsTheBubbleUp) {
    OpenLevel(Shelf);
    Throw(40, LongestPull, 0.8);
    player.Wait(0.4);
    // More than one object may be named P1, so the largest is compared. If none is found it stays
    // 0 and the check fails.
    float largest = 0;
    for (const auto& object : Objects().FindAll<Collider>()) {
        if (object->Object().Name() == "P1") largest = std::max(largest, object->Object().LocalScale().X);
    }
    EXPECT_GT(largest, 2);
    player.Wait(4.5);
    for (const auto& collider : Objects().FindAll<Collider>()) {
        if (collider->Object().Name() == "P1") {
            EXPECT_LT(collider->Object().LocalScale().X, 1.1F) << "shrunk again";
        }
    }

    // Untapped, it blows by itself five seconds after its first touch.
    OpenLevel(Shelf);
    Throw(-30, LongestPull);
    // The limit of 1.5 lies between the resting size, below 1.1, and the blown one, above 2, so it
    // tells the two apart also while the bubble grows.
    const auto blown = [] {
        const auto colliders = Objects().FindAll<Collider>();
        return std::ranges::any_of(colliders, [](const auto& collider) {
            return collider->Object().Name() == "P1" && collider->Object().LocalScale().X > 1.5F;
        });
    };
    // The throw goes down and touches the ground soon after the release, so five seconds from the
    // touch fall between these 4.5 seconds and the 1.5 that follow.
    player.Wait(4.5);
    EXPECT_FALSE(blown());
    EXPECT_TRUE(player.WaitUntil(blown, 1.5));
}

TEST_F(ZorpflingRules, TheIceDroneFreezesEveryBlockAndToilet) {
    OpenLevel(Keep);
    Throw(40, LongestPull, 0.6);
    player.Wait(1.5);
    for (const auto& block : Blocks()) EXPECT_EQ(block->State(), MaterialState::Freeze) << block->Object().Name();
    // Frost takes the toilets down to a health of 1 without killing them, so that the next knock
    // does.
    for (const auto& toilet : Toilets()) EXPECT_EQ(toilet->ZorpDestructable().Health(), 1);
}

TEST_F(ZorpflingRules, FireSetsAToiletBurningUntilItGoesUpAndItDiesOnce) {
    OpenLevel(Bunker);
    const Ref<ZorpEnemyPresenter> toilet = Toilets().front();
    Throw(45, LongestPull, 0.5);
    ASSERT_TRUE(player.WaitUntil([&] { return ClipOf(toilet) == "burning"; }, 4));
    // The fire has 2.2 seconds to kill, and the clip then differs from default_death_2, which a
    // knock leads to.
    ASSERT_TRUE(player.WaitUntil([&] { return toilet->ZorpDestructable().IsDead(); }, 2.2));
    EXPECT_EQ(ClipOf(toilet), "default_death");

    // Knocks do not kill it while it burns; frozen and knocked it dies, and not again when the fire is out.
    OpenLevel(Bunker);
    const Ref<ZorpEnemyPresenter> other = Toilets().front();
    other->CommonDestructable().OnCollided(nullptr, DamageType::Burn, 0);
    // The amounts are 0 throughout, so the kind of damage and the state of the toilet alone decide
    // whether it dies.
    other->CommonDestructable().OnCollided(nullptr, DamageType::Default, 0);
    EXPECT_FALSE(other->ZorpDestructable().IsDead());
    other->CommonDestructable().OnCollided(nullptr, DamageType::Freeze, 0);
    other->CommonDestructable().OnCollided(nullptr, DamageType::Default, 0);
    ASSERT_TRUE(other->ZorpDestructable().IsDead());
    // The entry itself is kept, not its name: a second death would start a new entry, which could
    // bear the same name. The wait of 2.5 seconds outlasts the fire.
    const Ref<TrackEntry> death = other->Object().Find("Figure")->GetComponent<Animator>()->Current();
    player.Wait(2.5);
    EXPECT_EQ(other->Object().Find("Figure")->GetComponent<Animator>()->Current(), death);
}

TEST_F(ZorpflingRules, AWinSavesAndNextPlaysTheFollowingLevelAlsoAfterARestart) {
    OpenLevel(Tower);
    Throw(30);
    ASSERT_TRUE(player.WaitUntil([] { return ToiletsAlive() == 0; }, 4));
    // The win is announced with a delay: nothing yet at 1.2 seconds after the last toilet died,
    // but the button is there at 1.7.
    player.Wait(1.2);
    EXPECT_FALSE(player.IsShown("Next"));
    player.Wait(0.5);
    EXPECT_TRUE(player.IsShown("Next"));
    for (const char* hidden : {"Retry", "Home", "Menu", "Restart"}) EXPECT_FALSE(player.IsShown(hidden)) << hidden;
    player.Tap("Next");
    player.Wait(1.5);
    EXPECT_EQ(player.Read("Number"), "2");
    // The save holds the place of the next level, counted from 0, while the number on the screen
    // counts from 1. One win from Tower thus gives 1 here and "2" there.
    EXPECT_EQ(Master().SessionProgressService().ZorpflingData().ZorpflingEventLevelCompleted, 1);

    // Starts the game anew, so what is read afterwards comes from the stored save.
    player.Restart();
    player.Open("Zorpfling");
    EXPECT_EQ(player.Read("Number"), "2");
    EXPECT_EQ(Objects().Find<ZorpLevelPresenter>()->Object().Name(), "hut");
}

TEST_F(ZorpflingRules, TheFirstWinOfTheLastLevelCompletesTheEventAndPlayGoesRoundAgain) {
    // Three rounds, because the boss in this level dies only at its third hit. The others are hit
    // again after their death, which must do no harm.
    const auto killAll = [] {
        for (int blast = 0; blast < 3; ++blast) {
            for (const auto& toilet : Toilets())
                toilet->CommonDestructable().OnCollided(nullptr, DamageType::Explosion, 9);
        }
    };
    OpenLevel(LevelCount - 1, 11);
    killAll();
    player.Wait(2);
    EXPECT_TRUE(player.IsShown("Drone Pilot unlocked in the sandbox!"));
    EXPECT_TRUE(player.IsShown("Menu"));
    EXPECT_FALSE(player.IsShown("Next"));
    EXPECT_THAT(Master().EventGUIDHolder().AllGUIDs(), Contains(DronePilot));
    EXPECT_TRUE(Master().SessionProgressService().ZorpflingData().EventDone);

    player.Tap("Menu");
    player.Wait(1);
    player.Open("Zorpfling");
    // The number goes on although the levels start over: 11 at the opening, one for this win and
    // one for counting from 1 make 13.
    EXPECT_EQ(player.Read("Number"), "13");
    shell::ZorpflingData data = Master().SessionProgressService().ZorpflingData();
    EXPECT_EQ(data.ZorpflingEventLevelCompleted, 0);
    // Puts the save back on the last level and leaves EventDone as it is, so that this win differs
    // from the first only in the event being done already.
    data.ZorpflingEventLevelCompleted = LevelCount - 1;
    Master().SessionProgressService().SetZorpflingData(data);
    player.Tap("Restart");
    player.Wait(1.5);
    killAll();
    player.Wait(2);
    EXPECT_TRUE(player.IsShown("Next"));
    EXPECT_FALSE(player.IsShown("Drone Pilot unlocked in the sandbox!"));
}

TEST_F(ZorpflingRules, ASaveOutsideTheListPlaysTheFirstLevel) {
    for (const int saved : {-1, LevelCount, LevelCount + 5}) {
        OpenLevel(saved, 3);
        EXPECT_EQ(Objects().Find<ZorpLevelPresenter>()->Object().Name(), "tower") << saved;
    }
    // Won from a damaged save, it goes on to the second.
    OpenLevel(-1, 3);
    Throw(30);
    player.Wait(4);
    // The -1 is played as 0, so the win saves 0 + 1. Counting on from -1 would save 0 and bring up
    // the first level again.
    EXPECT_EQ(Master().SessionProgressService().ZorpflingData().ZorpflingEventLevelCompleted, 1);
    EXPECT_FALSE(Master().SessionProgressService().ZorpflingData().EventDone);
}

TEST_F(ZorpflingRules, WastedDronesLoseFiveSecondsAfterTheLastLandsAndRetryPlaysItAgain) {
    OpenLevel(Tower);
    ThrowAway();
    WaitForTheDrone();
    ThrowAway();
    // The time runs from the landing of the last drone, so at 4.5 seconds after the throw it
    // cannot be over, and one second later it is.
    player.Wait(4.5);
    EXPECT_FALSE(player.IsShown("Retry"));
    player.Wait(1);
    EXPECT_TRUE(player.IsShown("Retry"));
    for (const char* hidden : {"Next", "Home", "Menu", "Restart"}) EXPECT_FALSE(player.IsShown(hidden)) << hidden;

    // A toilet that dies after the loss must not turn it into a win: neither may Next appear nor
    // the save move on.
    Toilets().front()->CommonDestructable().OnCollided(nullptr, DamageType::Explosion, 99);
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("Next"));
    EXPECT_EQ(Master().SessionProgressService().ZorpflingData().ZorpflingEventLevelCompleted, 0);
    player.Tap("Retry");
    player.Wait(1.5);
    EXPECT_EQ(Objects().Find<ZorpLevelPresenter>()->Object().Name(), "tower");
}

TEST_F(ZorpflingRules, ALastDroneThatTouchesNothingStillEndsTheLevel) {
    // A last fire drone tapped at the top of its flight wins by its burn.
    OpenLevel(Bunker);
    // Two drones are dropped to get to the last one, as only the last can end the level by running
    // out.
    Drop();
    Drop();
    WaitForTheDrone();
    Throw(60, LongestPull, 0.9);
    EXPECT_TRUE(player.WaitUntil([this] { return IsOver(); }, 10));
    EXPECT_TRUE(player.IsShown("Next"));

    // A last ice drone stopped in the air touches nothing, and the level is lost all the same.
    OpenLevel(Keep);
    Drop();
    Drop();
    WaitForTheDrone();
    // Steep, weak and tapped early, so that the drone stops in the air near the sling and no touch
    // can start the count to the end.
    Throw(80, 0.6F, 0.3);
    EXPECT_TRUE(player.WaitUntil([this] { return IsOver(); }, 15));
    EXPECT_TRUE(player.IsShown("Retry"));
}

}  // namespace
}  // namespace tarvelo::zorpfling
