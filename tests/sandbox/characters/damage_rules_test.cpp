/*
 * Puts characters and props into a running scene, harms them, and checks what their health,
 * joints, sprites, materials and shards do next. The tests share one pattern: build and construct
 * the target, hit it through Hurt, Strike, Touch or a direct call, let play time pass through
 * player where an effect needs it, then read the result. Waits are part of the checks, since
 * flashes, flames and shards come and go while the scene runs. Several loops reuse one scene and
 * destroy what a round leaves behind, so that the next round starts without it.
 */
#include <gmock/gmock.h>

#include "engine/carving/carvable_sprite.h"
#include "engine/content/content_library.h"
#include "engine/content/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/physicle_material.h"
#include "sandbox/characters/materials/physicle_material_list.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/destruction/obstacle_destructible_part.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/props/environment_object.h"
#include "support/damage_play.h"

namespace tarvelo::sandbox {
namespace {

using namespace engine;
using enum CharacterBoneType;
using ::testing::ElementsAre;

class DamageRules : public DamagePlay {
protected:
    Ref<GameObject> MakeProp(const std::string& name, const std::string& components = "") {
        // The tripled braces print one literal pair around the components. MakeProp("crate",
        // "DestructibleObstacle: {healthValue: 20}") gives "components: {DestructibleObstacle:
        // {healthValue: 20}}", and the default empty string gives "components: {}".
        const Ref<GameObject> prop =
            Make(fmt::format("from: sandbox/items/props/{}\ncomponents: {{{}}}", name, components));
        prop->SetPosition({0, -4});
        prop->GetComponent<EnvironmentObject>()->Construct(Services());
        return prop;
    }

    // Reads the obstacle component of the prop, so ask while the prop still exists: a broken crate
    // is itself gone within a second of play.
    static bool IsBroken(Ref<GameObject> prop) {
        return prop->GetComponent<DestructibleObstacle>()->DestructableSplitter().IsBroken();
    }

    /// One touch of that material, which then goes.
    void Touch(GameObject& body, const std::string& material) {
        const Ref<GameObject> dose = Make("from: sandbox/items/materials/" + material);
        // Calls the handler directly instead of waiting for physics to report a contact, so the
        // body takes the material at once and exactly one time.
        body.GetComponent<PhysicleMaterialsHandler>()->OnCollided(*dose->GetComponent<Collider>(),
                                                                  *dose->GetComponent<PhysicleMaterial>(), 0, false);
        // Without this the dose would stay in the scene and could touch the body again during the
        // wait that follows.
        DestroyImmediate(dose);
    }

    static Stamp::Data StampData(const std::string& name) {
        return Config(Content().Load<DestructableData>("sandbox/items/stamps/" + name));
    }

    // Passed by address as the subscriber. Two registrations under this one address are what the
    // blade test relies on to get a single release.
    Tracked listener;
};

// Starting from 100, the hit of 30 leaves 70 and the heal of 500 stops at 100. Death is then heard
// before the change to 0, and the second DieImmediate and the late Heal add nothing to the list.
TEST_F(DamageRules, EveryChangeOfHealthPaysUntilDeathWhichIsFinal) {
    const Ref<Character> man = StandMan();
    HealthComponent& health = Health(*man);
    std::vector<std::string> heard;
    health.OnDeath.Subscribe(&listener, [&] { heard.emplace_back("death"); });
    health.OnHealthChange.Subscribe(&listener, [&](int value) { heard.push_back(std::to_string(value)); });

    health.ApplyDamage(30);
    // A second construction, such as a level's, rewires nothing and heals nothing.
    man->Object().GetComponent<CharacterPresenter>()->Construct(Services());
    EXPECT_EQ(health.Health(), 70);
    health.Heal(500);
    health.DieImmediate();
    health.DieImmediate();
    health.Heal(10);
    player.Wait(3);

    EXPECT_THAT(heard, ElementsAre("70", "100", "death", "0"));
    EXPECT_EQ(Coins(), 200 + 3 + 5);
}

// Halves are whole numbers and add up to at most 15 here: 3 costs 1, 20 costs 10, 12 would cost 6
// but only 4 are left, and 8 costs nothing. That is 100, 99, 89, 85, 85.
TEST_F(DamageRules, ALimbPassesOnHalfOfEachHitUpToItsCap) {
    const Ref<Character> man = StandMan();
    std::vector<int> left;
    for (const int hit : {3, 20, 12, 8}) {
        Hurt(Body(*man, BackArmDown), hit, DamageType::Fire);
        left.push_back(Health(*man).Health());
    }
    EXPECT_THAT(left, ElementsAre(99, 89, 85, 85));

    // With 85 health left, half of 2 could not kill. Death has to come from the damage that the
    // limb itself has gathered.
    Hurt(Body(*man, BackArmDown), 2, DamageType::Fire);
    EXPECT_TRUE(man->IsDead()) << "hits beyond the cap still wear the joint";
}

// With false as the third argument a hit is only remembered. The 7 replaces the 30, the first
// stamp takes it from the health, and the second finds nothing waiting: 100 - 7 = 93, not 63 or
// 86.
TEST_F(DamageRules, AnUnforcedHitWaitsForAStampAndTheLatestOneCountsOnce) {
    const Ref<Character> man = StandMan();
    GameObject& chest = Body(*man, BodyUp);
    const Ref<IDamagable> part = chest.GetComponent<IDamagable>();
    const Ref<Stamp> stamp = man->Object().GetComponent<Stamp>();
    part->ApplyDamage(30, chest, false, DamageType::Range, {});
    part->ApplyDamage(7, chest, false, DamageType::Range, {});
    EXPECT_EQ(Health(*man).Health(), 100);

    stamp->Execute(StampData("dent"), Chest(*man));
    stamp->Execute(StampData("dent"), Chest(*man));
    EXPECT_EQ(Health(*man).Health(), 93);
}

TEST_F(DamageRules, EachKindOfDamageShowsInItsOwnWay) {
    const struct {
        DamageType Type;
        // The rows and the structured binding in the loop both match these flags by position.
        // Swapping two of them here still compiles, but changes what every row means.
        bool Flashes, Bursts, Streams, BurstsAHead;
    } cases[] = {
        {DamageType::Fire, false, false, false, false},      {DamageType::Laser, true, false, false, false},
        {DamageType::Explosion, true, false, false, false},  {DamageType::Range, true, true, true, true},
        {DamageType::ToiletLaser, false, false, true, true},
    };
    player.Wait(0.2);
    for (const auto& [type, flashes, bursts, streams, burstsAHead] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<Character> man = DropMan(0, 1.04F);
        GameObject& chest = Body(*man, BodyUp);
        Hurt(chest, 1, type);
        EXPECT_EQ(Layer(chest, "Skin").Tint() != Color::White(), flashes);
        EXPECT_EQ(Shows(chest, "blood-burst"), bursts);
        EXPECT_EQ(Shows(chest, "blood-stream"), streams);

        // The head comes after the checks on the chest, because for two of the kinds this hit of 1
        // is already deadly.
        Hurt(Body(*man, Head), 1, type);
        EXPECT_EQ(man->IsDead(), burstsAHead);
        EXPECT_EQ(Body(*man, Head).Find("Skin")->IsActive(), !burstsAHead);
        DestroyImmediate(man->Object());
    }
}

// Carving changes the sprites of the head, so two dents are cut on either side of its middle
// before it is struck. No renderer may be left under the head afterwards, whichever pieces the
// carving made.
TEST_F(DamageRules, ABurstHeadStaysGoneHoweverItWasCarved) {
    const Ref<Character> man = StandMan();
    GameObject& head = Body(*man, Head);
    for (const float x : {-0.2F, 0.2F})
        man->Object().GetComponent<Stamp>()->Execute(StampData("dent"), head.ToWorld({x, 0.4F}));
    Strike(head, 1, {0, 0.6F});
    // Fire bursts no head in the table of EachKindOfDamageShowsInItsOwnWay, so this stands for a
    // later hit on a head that is already gone: it must not bring anything back.
    Hurt(head, 1, DamageType::Fire);
    EXPECT_TRUE(head.GetComponentsInChildren<SpriteRenderer>().empty());
}

TEST_F(DamageRules, OnlyABlastOnTheTorsoKnocksDownAndAHitFootLimpsOnce) {
    const Ref<Character> man = StandMan();
    const Ref<GameObject> shin = man->Object().Find("Pose/BodyDown/FrontLegUp/FrontLegDown/FrontShin");
    Hurt(Body(*man, FrontLegDown), 1, DamageType::Explosion);
    // Read with no frame in between, so the hit has to bend the shin at once. The value is kept to
    // show that the blast on the other leg and half a second of play leave it exactly as it was.
    const float limp = shin->LocalAngle();
    Hurt(Body(*man, BackLegDown), 1, DamageType::Explosion);
    player.Wait(0.5);
    EXPECT_NE(limp, 0);
    EXPECT_EQ(shin->LocalAngle(), limp);
    EXPECT_EQ(Standing(*man).State(), StandingState::Active);

    // The same blast that left the man standing when it met his legs now drops his chest below 1.2
    // above the ground, after which he has six seconds to get up again.
    Hurt(Body(*man, BodyUp), 1, DamageType::Explosion);
    player.Wait(1.5);
    EXPECT_LT(Chest(*man).Y, GroundY + 1.2F);
    EXPECT_TRUE(player.WaitUntil([&] { return Standing(*man).State() == StandingState::Active; }, 6));
}

// The hits land at 0, 0.2 and 0.5 seconds. At 0.2 the first flash has faded and the new hit starts
// no other, while at 0.5 a flash is allowed again. The chest is hit but the head is read, so the
// flash has to cover the whole body.
TEST_F(DamageRules, HitsCloseTogetherShareOneFlash) {
    const Ref<Character> man = StandMan();
    std::vector<bool> flashes;
    for (const double pause : {0.0, 0.2, 0.3}) {
        player.Wait(pause);
        Hurt(Body(*man, BodyUp), 1, DamageType::Laser);
        flashes.push_back(Layer(Body(*man, Head), "Skin").Tint() != Color::White());
    }
    EXPECT_THAT(flashes, ElementsAre(true, false, true));
}

TEST_F(DamageRules, OnlyAHardFallDrawsBlood) {
    for (const float speed : {10.0F, 20.0F}) {
        const Ref<Character> man = DropMan(speed - 15, 2);
        Health(*man).DieImmediate();
        player.RunFrames(2);
        // Every bone gets the same speed, so the body comes down as one piece and no slower limb
        // holds it back.
        for (const Ref<CharacterBone>& bone : man->Bones()) bone->RigidBody2D()->SetVelocity({0, -speed});
        player.Wait(0.25);
        // The 16 only parts the two speeds of the loop: 10 must draw no blood and 20 must. The
        // exact limit is not pinned down here.
        EXPECT_EQ(Shows(man->Object(), "blood-contact"), speed > 16);
    }
}

// This man comes straight from Make and not from a pool. Some seconds after his death the object
// must still exist, which the assertion checks before it is dereferenced, but be inactive.
TEST_F(DamageRules, ACorpseThatThePoolDoesNotHoldIsOnlySwitchedOff) {
    const Ref<GameObject> man = Make("from: sandbox/characters/humans/man");
    man->GetComponent<CharacterPresenter>()->Construct(Services());
    man->GetComponent<HealthComponent>()->DieImmediate();
    player.Wait(7.2);
    ASSERT_TRUE(man);
    EXPECT_FALSE(man->IsActive());
}

TEST_F(DamageRules, WaterThawsAndABodyBurnsOnlyOnce) {
    const Ref<Character> man = StandMan();
    GameObject& chest = Body(*man, BodyUp);
    // The rows are one story told on one chest, each starting in the state that the row before
    // left, so their order matters. Fire clears the rime, and lava sets the body burning again
    // without flames, because it has already burnt once.
    const struct {
        const char* Material;
        PhysStateType State;
        bool HasFlames, HasRime;
    } steps[] = {
        {"cold", PhysStateType::Freeze, false, true},        {"water", PhysStateType::Normal, false, false},
        {"cold", PhysStateType::Freeze, false, true},        {"fire", PhysStateType::Burning, true, false},
        {"chemical", PhysStateType::Chemical, false, false}, {"lava", PhysStateType::Burning, false, false},
    };
    for (const auto& [material, state, hasFlames, hasRime] : steps) {
        SCOPED_TRACE(material);
        Touch(chest, material);
        player.Wait(2);
        EXPECT_EQ(chest.GetComponent<PhysicleMaterialsHandler>()->State(), state);
        EXPECT_EQ(Shows(chest, "flames"), hasFlames);
        EXPECT_EQ(Shows(chest, "rime"), hasRime);
    }
}

// SetMaterial runs before the first frame. With no choice made, Water is what remains after two
// frames. Lava picks the child named Fire, which is built from the lava material, while the type
// Fire matches no child and leaves the bullet empty.
TEST_F(DamageRules, AnElementalBulletKeepsTheLoadThatItsGunGaveIt) {
    const auto loadOf = [&](std::optional<PhysicMaterialType> type) {
        const Ref<GameObject> bullet = Make(R"(
components: {PhysicleMaterialList: {fire: Fire, water: Water, chemical: Chemical, cold: Cold}}
children:
  Fire: {from: sandbox/items/materials/lava}
  Water: {from: sandbox/items/materials/water}
  Chemical: {from: sandbox/items/materials/chemical}
  Cold: {from: sandbox/items/materials/cold})");
        if (type) bullet->GetComponent<PhysicleMaterialList>()->SetMaterial(*type);
        player.RunFrames(2);
        std::string load;
        // The names are joined, so a second load left by mistake would show up as a longer string
        // and fail the comparison.
        for (const auto& material : bullet->GetComponentsInChildren<PhysicleMaterial>())
            load += material->Object().Name();
        return load;
    };
    EXPECT_EQ(loadOf({}), "Water");
    EXPECT_EQ(loadOf(PhysicMaterialType::Cold), "Cold");
    EXPECT_EQ(loadOf(PhysicMaterialType::Lava), "Fire");
    EXPECT_EQ(loadOf(PhysicMaterialType::Fire), "");
}

// The crate has 20 health and the bullet is fired with 15, so one hit leaves it whole while two
// would add up to 30 and break it.
TEST_F(DamageRules, ABulletThatStopsHitsNothingMoreInThatStep) {
    const Ref<GameObject> crate = MakeProp("crate", "DestructibleObstacle: {healthValue: 20}");
    const Ref<GameObject> barrel = CreateObject("Barrel");
    barrel->SetPosition(crate->Position());
    const ObjectPool pool(Template<>("sandbox/items/bullets/pistol"));
    Bullet& bullet = Bullet::Fire(*Services().PoolHub, pool, *barrel, 15);

    // Two colliders of the crate, reported after the same step.
    const Vec2 point = crate->Position();
    // The contact refers to point by address instead of holding the position itself, so point has
    // to outlive it.
    const Collision contact{*bullet.Object().GetComponent<Collider>(),
                            *crate->GetComponent<Collider>(),
                            *crate,
                            crate->GetComponent<RigidBody>(),
                            {&point, 1},
                            {-1, 0},
                            {-40, 0}};
    // No frame runs between the two calls, which is what makes them contacts of the same step.
    for (int i = 0; i < 2; ++i) static_cast<Component&>(bullet).OnCollisionEnter(contact);
    EXPECT_FALSE(IsBroken(crate));
    EXPECT_FALSE(bullet.Object().IsActive());
}

// Whether a prop breaks depends on its own kind, its settings and the damage together. A crate
// with 20 health falls to two melee hits of 10 but to no amount of fire, and brokeOnDamage lets a
// single hit of water break the metal prop.
TEST_F(DamageRules, WhatBreaksAProp) {
    const struct {
        const char* Prop;
        const char* Settings;
        DamageType Type;
        int HitsToBreak;  // of 10 each; 0 for never
    } cases[] = {
        {"crate", "healthValue: 20", DamageType::Melee, 2}, {"crate", "healthValue: 30", DamageType::Explosion, 3},
        {"crate", "healthValue: 20", DamageType::Fire, 0},  {"crate", "brokeOnDamage: true", DamageType::None, 0},
        {"safe", "healthValue: 20", DamageType::Laser, 0},  {"safe", "brokeOnDamage: true", DamageType::Water, 1},
    };
    for (const auto& [name, settings, type, hitsToBreak] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", name, settings, static_cast<int>(type)));
        const Ref<GameObject> prop = MakeProp(name, fmt::format("DestructibleObstacle: {{{}}}", settings));
        int hits = 0;
        // Five hits make 50, more than the highest health in the table, so a prop still whole
        // after them counts as one that never breaks and is compared as 0.
        for (; hits < 5 && !IsBroken(prop); ++hits) Hurt(*prop, 10, type);
        EXPECT_EQ(IsBroken(prop) ? hits : 0, hitsToBreak);

        player.Wait(0.2);
        // More than one, because a prop can carry such a part on its own object, as the crate does
        // in ShardsTakeHalfTheSpeedOnceAndStuckBladesLetGo.
        EXPECT_EQ(Count<ObstacleDestructiblePart>() > 1, hitsToBreak > 0);
        // Parts left over from this row would be counted in the next one.
        for (const auto& part : Objects().FindAll<ObstacleDestructiblePart>()) DestroyImmediate(part->Object());
    }
}

TEST_F(DamageRules, ACrateLeftInLavaBurnsThroughAndItsShardsDoNotBurn) {
    const Ref<GameObject> crate = MakeProp("crate");
    crate->SetPosition({PoolX("Lava"), GroundY + 0.6F});
    player.Wait(1);
    EXPECT_TRUE(Shows(*crate, "flames"));

    ASSERT_TRUE(player.WaitUntil([&] { return IsBroken(crate); }, 30));
    player.Wait(2.5);
    // With no shards the loop below would pass without checking anything.
    ASSERT_GT(Count<ObstacleDestructiblePart>(), 1);
    for (const auto& shard : Objects().FindAll<ObstacleDestructiblePart>())
        EXPECT_FALSE(Shows(shard->Object(), "flames"));
}

// With burst at 0 the shards get no push of their own, so their speed can be compared exactly:
// half of {8, 2} is {4, 1}. One of the four parts sits on the crate itself, which is why the loop
// skips it and three remain once the crate is gone.
TEST_F(DamageRules, ShardsTakeHalfTheSpeedOnceAndStuckBladesLetGo) {
    const Ref<GameObject> crate = MakeProp("crate", "Fracturer: {burst: 0, minPoints: 4, maxPoints: 4}");
    crate->GetComponent<RigidBody>()->SetVelocity({8, 2});
    int releases = 0;
    for (int stabs = 0; stabs < 2; ++stabs) {
        crate->GetComponent<DestructibleObstacle>()->OnMeleeStucked(&listener, [&] { ++releases; });
    }
    // Constructed again, as a level does: the blades stuck in it are not forgotten.
    crate->GetComponent<EnvironmentObject>()->Construct(Services());

    Hurt(*crate, 100, DamageType::Range);
    EXPECT_EQ(releases, 1);
    // Collected before any frame runs, so gravity has not yet changed the speeds.
    const auto shards = Objects().FindAll<ObstacleDestructiblePart>();
    ASSERT_EQ(shards.size(), 4U);
    for (const auto& shard : shards) {
        if (&shard->Object() == crate.Get()) continue;
        EXPECT_TRUE(IsNear(shard->Object().GetComponent<RigidBody>()->Velocity(), {4, 1}));
    }
    player.Wait(0.8);
    EXPECT_FALSE(crate);
    EXPECT_EQ(Count<ObstacleDestructiblePart>(), 3);
    EXPECT_EQ(Count<DestructibleObstacle>(), 0);
}

TEST_F(DamageRules, TheShardsOfBrokenCratesCountAgainstTheCapOnProps) {
    // The cap is 40, and a full queue takes one more before it lets the oldest go. A crate that breaks holds a place
    // for itself and one for each of its new shards.
    const Ref<GameObject> oldest = MakeProp("crate");
    oldest->SetPosition({-5.5F, GroundY + 1});
    int places = 1;
    for (int broken = 1; places <= 41; ++broken) {
        // A crate that gave no shards would add only one place per round. This ends the test with
        // a clear message instead of carrying on for forty rounds.
        ASSERT_LE(broken, 20) << "the crates do not break";
        const Ref<GameObject> crate = MakeProp("crate", "Fracturer: {burst: 0, minPoints: 4, maxPoints: 4}");
        // The crates stand 3 apart at -13, -10, -7, -4 and so on, which keeps each at least 1.5
        // away from the oldest one at -5.5.
        crate->SetPosition({static_cast<float>(broken) * 3 - 16, GroundY + 1});
        const int pieces = Count<ObstacleDestructiblePart>();
        Hurt(*crate, 100, DamageType::Range);
        // The highest count over twenty frames is used, because parts also disappear during that
        // time and a single reading at the end could miss some.
        int most = pieces;
        for (int frame = 0; frame < 20; ++frame) {
            player.RunFrames(1);
            most = std::max(most, Count<ObstacleDestructiblePart>());
        }
        const int shards = most - pieces;
        // If a crate gives 3 new shards it adds 4 places. Ten crates then reach 1 + 40 = 41 and
        // the oldest stays, and the eleventh reaches 45 and pushes it out.
        places += 1 + shards;
        EXPECT_EQ(static_cast<bool>(oldest), places <= 41)
            << "after " << broken << " crates in " << places << " places";
    }
    EXPECT_FALSE(oldest);
}

TEST_F(DamageRules, APersonIsTooSoftToBreakACrateOn) {
    StandMan();
    const Ref<GameObject> crate = MakeProp("crate", "RigidBody: {gravityScale: 0, mass: 0.1}");
    crate->SetPosition({-2, GroundY + 2});
    crate->GetComponent<RigidBody>()->SetVelocity({25, 0});
    // Without gravity the crate flies level, so the drop from 25 to under 20 shows that it met the
    // man. Only then does being unbroken mean anything.
    ASSERT_TRUE(player.WaitUntil([&] { return crate->GetComponent<RigidBody>()->Velocity().X < 20; }, 0.2));
    EXPECT_FALSE(IsBroken(crate));
}

TEST_F(DamageRules, TheHigherPriorityProvidesTheMark) {
    for (const char* name : {"crate", "safe"}) {
        const Ref<GameObject> prop = MakeProp(name);
        const Ref<CarvableSprite> sprite = prop->GetComponent<CarvableSprite>();
        bool isMarked = false;
        sprite->Modified.Subscribe(&listener, [&] { isMarked = true; });
        Strike(*prop, 1);
        EXPECT_TRUE(isMarked);
        // Both props report a mark, but only the crate loses pixels to it. The std::string makes
        // this a comparison of text and not of pointers.
        EXPECT_EQ(sprite->AlphaRatio() < 1, name == std::string("crate"));
        DestroyImmediate(prop);
    }
}

}  // namespace
}  // namespace tarvelo::sandbox
