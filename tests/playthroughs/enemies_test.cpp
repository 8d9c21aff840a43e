#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/ai/ai_attack_state.h"
#include "sandbox/characters/ai/ai_move_toward_target_state.h"
#include "sandbox/characters/ai/ai_wander_state.h"
#include "sandbox/characters/ai/ai_zombie.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/type_trigger.h"
#include "sandbox/characters/titan/titan_flamethrower_presenter.h"
#include "sandbox/characters/toilets/missile.h"
#include "sandbox/characters/toilets/plonko_character_presenter.h"
#include "sandbox/characters/toilets/toilet_weapon.h"
#include "sandbox/items/props/environment_object.h"
#include "support/ads.h"
#include "support/weapon_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

class EnemiesPlay : public WeaponPlay {
protected:
    Ref<Character> SpawnCharacter(const std::string& item, float x) {
        const Ref<Character> character = Spawn(item, {x, GroundY + 1.1F})->GetComponent<Character>();
        player.Wait(1);
        return character;
    }

    Ref<PlonkoCharacterPresenter> SpawnToilet(const std::string& item, float x) {
        return Spawn(item, {x, GroundY + 0.8F})->GetComponent<PlonkoCharacterPresenter>();
    }

    template <class State>
    static bool Is(const Character& zombie) {
        const Ref<AIState> state = zombie.Object().GetComponent<AIZombie>()->CurrentState();
        return state && dynamic_cast<const State*>(state.Get()) != nullptr;
    }

    /// A wall as tall as the map's own, and only as thick as a post, so that it fits between two people.
    Ref<GameObject> RaiseWall(float x) {
        return Make(
            fmt::format("from: sandbox/levels/scenery/stone-wall\nposition: [{}, {}]\n"
                        "components: {{BoxCollider: {{size: [0.5, 18]}}, SpriteRenderer: {{size: [0.5, 18]}}}}\n"
                        "children: {{Outline: {{active: false}}, Cap: {{active: false}}}}",
                        x, GroundY + 8.9F));
    }

    // Left to watch, the game puts up an interstitial now and then, which is closed first.

    void ClearAll() {
        if (IsAdShown()) CloseAd(player);
        if (!player.IsShown("Clear all")) player.Tap("Clear");
        player.Wait(0.3);
        player.Tap("Clear all");
        player.Wait(0.5);
    }

    /// Of the library page that holds the item.
    void ClearCategoryOf(const std::string& item) {
        if (IsAdShown()) CloseAd(player);
        OpenPageOf(item);
        if (!player.IsShown("Clear this")) player.Tap("Clear");
        player.Wait(0.3);
        player.Tap("Clear this");
        ClosePage();
    }

    /// Its beam or flame is on, or one of its missiles is in the air.
    static bool IsFiring(const PlonkoCharacterPresenter& toilet) {
        const auto colliders =
            toilet.Object().GetComponentInChildren<ToiletWeapon>()->Object().GetComponentsInChildren<Collider>();
        return Count<Missile>() > 0 ||
               std::ranges::any_of(colliders, [](const Ref<Collider>& collider) { return collider->IsEnabled(); });
    }
};

TEST_F(EnemiesPlay, AZombieGoesOnlyForTheControlledManWhileItCanSeeHimAndTheTurretShootsIt) {
    const Ref<Character> zombie = SpawnCharacter("Zombie", -6);
    const Ref<Character> man = StandMan(-2);

    // Left to himself, the man is not its business.
    float leftmost = Chest(*zombie).X;
    float rightmost = leftmost;
    for (int second = 0; second < 12; ++second) {
        player.Wait(1);
        leftmost = std::min(leftmost, Chest(*zombie).X);
        rightmost = std::max(rightmost, Chest(*zombie).X);
        EXPECT_TRUE(Is<AIWanderState>(*zombie));
    }
    EXPECT_GT(rightmost - leftmost, 2);
    EXPECT_EQ(Health(*man).Health(), 100);

    // Taken over, he is. A wall in the way hides him, and it loses interest.
    const auto gap = [&] { return std::abs(Chest(*zombie).X - Chest(*man).X); };
    ASSERT_TRUE(player.WaitUntil([&] { return gap() > 3 && gap() < 7; }, 20));
    const float wallX = (Chest(*zombie).X + Chest(*man).X) / 2;
    TakeControl(*man);
    ASSERT_TRUE(player.WaitUntil([&] { return Is<AIMoveTowardTargetState>(*zombie); }, 1));
    const Ref<GameObject> wall = RaiseWall(wallX);
    EXPECT_TRUE(player.WaitUntil([&] { return Is<AIWanderState>(*zombie); }, 1));
    player.Wait(3);
    EXPECT_TRUE(Is<AIWanderState>(*zombie));

    // With the wall gone, it comes and claws at him, once he has stepped close enough for it to notice.
    Destroy(wall);
    const Key towards = Chest(*zombie).X < Chest(*man).X ? Key::A : Key::D;
    for (int step = 0; step < 20 && Is<AIWanderState>(*zombie); ++step) {
        player.Wait(0.5);
        if (Is<AIWanderState>(*zombie)) player.HoldKey(towards, 0.2);
    }
    EXPECT_TRUE(player.WaitUntil([&] { return Is<AIAttackState>(*zombie); }, 10));
    EXPECT_TRUE(player.WaitUntil([&] { return Health(*man).Health() < 100; }, 6));
    EXPECT_FALSE(man->IsDead());

    // Let go of, he is left alone again.
    player.Tap("ExitCharacter/Visual");
    EXPECT_TRUE(player.WaitUntil([&] { return Is<AIWanderState>(*zombie); }, 0.5));
    const int health = Health(*man).Health();
    player.Wait(5);
    EXPECT_EQ(Health(*man).Health(), health);

    // The turret is for zombies.
    Lay("Turret", Chest(*zombie).X + (Chest(*zombie).X < Chest(*man).X ? -5.0F : 5.0F));
    player.Tap("Power");
    EXPECT_TRUE(player.WaitUntil([&] { return !zombie || zombie->IsDead(); }, 15));
}

TEST_F(EnemiesPlay, EachToiletPatrolsThenKillsAManWithItsOwnWeaponAndDiesIntoAProp) {
    for (const char* item : {"Laser Toilet", "Flame Toilet", "Rocket Toilet"}) {
        SCOPED_TRACE(item);
        const Ref<PlonkoCharacterPresenter> toilet = SpawnToilet(item, -12);
        const Ref<Character> man = StandMan(3);

        // It strolls to the end of its beat and back, until the man is within its sight.
        const float start = toilet->Object().Position().X;
        float farthest = start;
        ASSERT_TRUE(player.WaitUntil(
            [&] {
                if (!toilet->Target()) farthest = std::max(farthest, toilet->Object().Position().X);
                return static_cast<bool>(toilet->Target());
            },
            10));
        EXPECT_GT(farthest - start, 2);

        bool wasHurtByTheWeapon = false;
        bool wasFiring = false;
        int health = Health(*man).Health();
        EXPECT_TRUE(player.WaitUntil(
            [&] {
                if (Health(*man).Health() < health && wasFiring) wasHurtByTheWeapon = true;
                health = Health(*man).Health();
                wasFiring = IsFiring(*toilet);
                return man->IsDead();
            },
            30));
        EXPECT_TRUE(wasHurtByTheWeapon);
        EXPECT_TRUE(player.WaitUntil([&] { return !toilet->Target(); }, 0.5)) << "the dead are left alone";

        // Shot to pieces, it is left as a thing to be thrown about, where it fell.
        const Vec2 place = toilet->Object().Position();
        for (int shot = 0; shot < 40 && !toilet->IsDead(); ++shot) Hurt(toilet->Object(), 10, DamageType::Range);
        ASSERT_TRUE(toilet->IsDead());
        player.Wait(1.6);
        EXPECT_TRUE(toilet->Object().IsActive());
        player.Wait(0.2);
        EXPECT_FALSE(toilet && toilet->Object().IsActive());
        const Ref<EmptyToilet> corpse = Find<EmptyToilet>();
        ASSERT_TRUE(corpse);
        EXPECT_TRUE(IsNear(corpse->Object().Position(), place, 1));
        EXPECT_TRUE(corpse->Object().GetComponent<EnvironmentObject>());

        ClearAll();
    }
}

TEST_F(EnemiesPlay, AToiletKilledInMidAttackFiresNoMore) {
    // Killed at any moment of a fight, whether a shot burns or the next one warms up.
    for (int tenths = 0; tenths < 20; tenths += 3) {
        SCOPED_TRACE(tenths);
        const Ref<PlonkoCharacterPresenter> toilet = SpawnToilet("Laser Toilet", -2);
        StandMan(2);
        ASSERT_TRUE(player.WaitUntil([&] { return IsFiring(*toilet); }, 10));
        player.Wait(tenths / 10.0);
        toilet->CriticalDamage(false);
        EXPECT_FALSE(player.WaitUntil([&] { return toilet && IsFiring(*toilet); }, 1.6));
        ClearAll();
    }
}

TEST_F(EnemiesPlay, TheTitanBurnsAManAboutOnceASecondWhileFireIsHeldAndIsSparedItself) {
    const Ref<Character> titan = SpawnCharacter("Titan", -2);
    const Ref<Character> man = StandMan(1.5F);
    TakeControl(*titan);
    GameObject& flame = titan->Object().GetComponentInChildren<TitanFlamethrowerPresenter>()->Object();
    const Ref<Collider> flameCollider = flame.GetComponent<Collider>();
    const Ref<ParticleSystem> fire = flame.Find("Fire")->GetComponent<ParticleSystem>();

    // Each time the flame comes on it touches him afresh. What burns on him in between is his own fire.
    std::vector<double> burns;
    int health = Health(*man).Health();
    int framesSinceLit = 100;
    const Vec2 button = player.Reach("Controls/TitanFire");
    player.Down(button, 1);
    for (int frame = 0; frame < 60 * 3.5; ++frame) {
        const bool wasLit = flameCollider->IsEnabled();
        player.RunFrames(1);
        framesSinceLit = !wasLit && flameCollider->IsEnabled() ? 0 : framesSinceLit + 1;
        if (Health(*man).Health() < health && framesSinceLit <= 1) burns.push_back(Time().Now());
        health = Health(*man).Health();
    }
    ASSERT_GE(burns.size(), 3U);
    for (std::size_t i = 1; i < burns.size(); ++i) EXPECT_NEAR(burns[i] - burns[i - 1], 1, 0.1);
    EXPECT_EQ(Health(*titan).Health(), Health(*titan).MaxHealth());

    player.Up(1);
    EXPECT_FALSE(flameCollider->IsEnabled());
    player.Wait(1.5);
    EXPECT_FALSE(fire->IsPlaying());

    // Let go of with the button still held, it goes out all the same.
    player.Down(button, 1);
    player.Wait(0.5);
    ASSERT_TRUE(fire->IsPlaying());
    player.Tap("ExitCharacter/Visual");
    player.Wait(0.1);
    EXPECT_FALSE(flameCollider->IsEnabled());
    player.Wait(1.5);
    EXPECT_FALSE(fire->IsPlaying());
    player.Up(1);
    EXPECT_EQ(Health(*titan).Health(), Health(*titan).MaxHealth());
}

TEST_F(EnemiesPlay, HuntersForgetATargetThatIsTakenAway) {
    // As a surprise wave takes the oldest people off the map: a toilet that was after one goes back to its beat.
    const Ref<PlonkoCharacterPresenter> toilet = SpawnToilet("Flame Toilet", 8);
    const Ref<Character> victim = StandMan(3);
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(toilet->Target()); }, 5));
    Destroy(victim->Object());
    player.RunFrames(1);
    const float x = toilet->Object().Position().X;
    player.Wait(3);
    EXPECT_FALSE(toilet->Target());
    EXPECT_GT(std::abs(toilet->Object().Position().X - x), 1);
    ClearAll();

    // And a zombie that was after a toilet.
    const Ref<Character> zombie = SpawnCharacter("Zombie", -4);
    const Ref<PlonkoCharacterPresenter> prey = SpawnToilet("Rocket Toilet", 0);
    ASSERT_TRUE(player.WaitUntil([&] { return !Is<AIWanderState>(*zombie); }, 3));
    Destroy(prey->Object());
    EXPECT_TRUE(player.WaitUntil([&] { return Is<AIWanderState>(*zombie); }, 0.5));
    player.Wait(3);
    EXPECT_TRUE(Is<AIWanderState>(*zombie));
}

TEST_F(EnemiesPlay, ZombiesToiletsAndPeopleLiveTogetherForTwoMinutesThroughClearsAndRefills) {
    const auto fill = [&] {
        for (int i = 0; i < 3; ++i) Spawn("Man", {-9 + 3.0F * i, GroundY + 1.1F});
        Spawn("Zombie", {3, GroundY + 1.1F});
        Spawn("Patient Zero", {-12, GroundY + 1.1F});
        Spawn("Laser Toilet", {8, GroundY + 0.8F});
        Spawn("Flame Toilet", {-4, GroundY + 0.8F});
        Spawn("Rocket Toilet", {13, GroundY + 0.8F});
    };
    fill();
    for (int round = 0; round < 4; ++round) {
        player.Wait(25);
        // People and enemies share a page; the props page holds the toilets that have been killed.
        ClearCategoryOf(round % 2 == 0 ? "Zombie" : "Ball");
        fill();
    }
    player.Wait(10);
    player.Tap("Home");
    EXPECT_TRUE(player.WaitUntil([] { return Count<PlonkoCharacterPresenter>() == 0; }, 10));
}

}  // namespace
}  // namespace tarvelo
