/*
 * Plays scripted weapon scenes through a simulated finger, aim stick and keyboard, then reads
 * health, tags, poses and component counts to judge the result. Men and items are set at chosen X
 * positions, so the distances between them belong to each scenario. Waits matter as much as the
 * inputs: they let physics, fuses and animations run before the next step or check. Tests that
 * loop over several weapons mostly empty the pool after each round, so that one round's men and
 * items do not take part in the next.
 */
#include "engine/particles/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/explosives/explosives.h"
#include "sandbox/items/guns/auto_turret.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/range_pickable_weapon.h"
#include "sandbox/items/interaction/interaction_button.h"
#include "sandbox/items/melee/blade.h"
#include "sandbox/items/melee/laser_sword.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "support/weapon_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

using enum CharacterBoneType;

// The two counters only read the current state, whereas TimeToBlast and Stab let game time pass.
class WeaponsPlay : public WeaponPlay {
protected:
    // Goes by the Dead tag on the bone's object alone; joints are not looked at.
    static int TornParts(const Character& character) {
        return static_cast<int>(std::ranges::count_if(
            character.Bones(), [](Ref<CharacterBone> bone) { return bone->Object().Tag() == tags::Dead; }));
    }

    // Counts material handlers, not bones, so the figure is best compared with zero or with an
    // earlier count of the same man.
    static int PartsIn(const Character& character, PhysStateType state) {
        return static_cast<int>(
            std::ranges::count_if(character.Object().GetComponentsInChildren<PhysicleMaterialsHandler>(),
                                  [state](const auto& handler) { return handler->State() == state; }));
    }

    /// The game seconds until it has left the scene or gone off; negative if it did not.
    double TimeToBlast(Ref<GameObject> explosive, double maxSeconds) {
        // The clock starts at the call, not when a fuse is lit, so a test that measures a fuse has
        // to call this right after lighting it.
        const double start = Time().Now();
        // The reference is tested first because a destroyed object can no longer be asked whether
        // it is active; a pooled one still exists but is inactive.
        const bool isGone = player.WaitUntil([=] { return !explosive || !explosive->IsActive(); }, maxSeconds);
        // Callers use the sign: below zero means that it outlasted maxSeconds, and zero or more
        // means that it went.
        return isGone ? Time().Now() - start : -1;
    }

    /// Drags it level into a man's chest from his left.
    void Stab(const GameObject& blade, const Character& man, float length) {
        // The chest is measured once, so both strokes aim at where the man stood at the start even
        // if he is pushed.
        const Vec2 chest = Chest(man);
        Grab(blade);
        Carry(chest - Vec2{length + 1.2F, 0}, 0.6F);
        player.Wait(0.3);
        // The thrust covers 1.2 units in 0.25 s, about 4.8 units a second. With a length of 0.6
        // the blade goes from 1.8 to 0.6 left of the chest. The finger stays down afterwards, and
        // the caller lifts it.
        Carry(chest - Vec2{length, 0}, 0.25F);
        player.Wait(0.3);
    }
};

// Guns.

TEST_F(WeaponsPlay, APistolIsTakenAimedFiredDroppedAndTakenAgain) {
    const Ref<Character> gunman = StandMan(0);
    const Ref<Character> victim = StandMan(-5);
    const Ref<PickableWeapon> pistol = Arm(*gunman, "Pistol");
    ASSERT_EQ(gunman->PickableWeapon(), pistol);
    TakeControl(*gunman);

    // The directions are 45, about -27 and 135 degrees. None leads to the victim, who stands 5
    // units to the left on the same ground.
    for (const Vec2 aim : {Vec2{1, 1}, Vec2{1, -0.5F}, Vec2{-1, 1}}) {
        PushAimStick(aim);
        player.Wait(0.65);
        player.Up();
        player.Wait(0.3);
        // Checked after the stick is released, so the pistol has to keep its last direction rather
        // than swing back.
        EXPECT_NEAR(DeltaAngle(pistol->Object().Right().Angle(), aim.Angle()), 0, 3);
        EXPECT_EQ(gunman->LookSide(), aim.X > 0 ? LookSide::Right : LookSide::Left);
    }
    EXPECT_EQ(Health(*victim).Health(), 100);

    // A slope of 0.11 over 5 units lifts the line by about 0.55, enough to reach the head instead
    // of the chest.
    PushAimStick({-1, 0.11F});
    EXPECT_TRUE(player.WaitUntil([&] { return victim->IsDead(); }, 1));
    EXPECT_EQ(Body(*victim, Head).Tag(), tags::Dead);
    player.Up();

    player.Tap("DropWeapon");
    player.Wait(0.6);
    EXPECT_FALSE(pistol->IsPicked());
    EXPECT_FALSE(player.IsShown("AimJoystick"));
    // Walking away takes him out of reach of the dropped pistol, so the later button can only come
    // from his return.
    player.HoldKey(Key::D, 1);
    EXPECT_FALSE(player.IsShown("PickUp"));

    // The key is pressed and released by hand because the walk ends when the button appears, not
    // after a fixed time.
    Input().ReportKey(Key::A, true);
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsShown("PickUp"); }, 2));
    Input().ReportKey(Key::A, false);
    player.Wait(0.4);
    player.Tap("PickUp");
    player.Wait(0.4);
    EXPECT_EQ(gunman->PickableWeapon(), pistol);
    EXPECT_TRUE(player.IsShown("AimJoystick"));
    EXPECT_EQ(Health(*gunman).Health(), 100);
}

TEST_F(WeaponsPlay, EveryGunHurtsAtChestHeightAndSparesItsHolder) {
    for (const char* name : {"pistol", "revolver", "machine-gun", "shotgun", "laser-gun", "blunderbuss"}) {
        SCOPED_TRACE(name);
        const Ref<Character> gunman = DropMan(0, 1.04F);
        const Ref<Character> victim = DropMan(5, 1.04F);
        const auto gun = Place(std::string("guns/") + name, {-3, -5})->GetComponent<PickableWeapon>();
        player.RunFrames(2);
        // No aim is given in this test, so the shot leaves in the direction in which the gun is
        // held after pick-up.
        gunman->PickUpWeapon(*gun);
        player.Wait(0.6);

        gunman->StartAttack();
        player.Wait(0.3);
        EXPECT_LT(Health(*victim).Health(), 100);
        EXPECT_EQ(Health(*gunman).Health(), 100);
        // The shooter was never told to stop, so both men and the gun are removed before the next
        // gun gets its turn.
        Services().Pool->ClearAll();
        player.Wait(1.5);
    }
}

TEST_F(WeaponsPlay, ALaserBoltGoesThroughEveryoneAndEndsInTheGround) {
    const Ref<Character> first = DropMan(2, 1.04F);
    const Ref<Character> second = StandMan(4);
    const Ref<GameObject> barrel = CreateObject("Barrel");
    // The bolt leaves along the barrel's up axis, which at -102 degrees points 12 degrees below
    // level. From 2 units up it passes X 2 at about 1.6 and X 4 at about 1.15 above the ground,
    // and would land near X 9.4.
    barrel->SetWorldPose({0, GroundY + 2}, -102);
    const Ref<Bullet> bolt =
        Bullet::Fire(*Services().PoolHub, ObjectPool(Template<>("sandbox/items/bullets/laser")), *barrel, 10);

    player.Wait(0.5);
    EXPECT_LT(Health(*first).Health(), 100);
    EXPECT_LT(Health(*second).Health(), 100);
    EXPECT_FALSE(bolt->Object().IsActive());
}

TEST_F(WeaponsPlay, ARecycledBulletGetsItsWholeLifetime) {
    const ObjectPool pool(Template<>("sandbox/items/bullets/cannonball"));
    const Ref<GameObject> barrel = CreateObject("Barrel");
    const Ref<Bullet> bullet = Bullet::Fire(*Services().PoolHub, pool, *barrel, 1);
    // Uses up two of the cannonball's three seconds before it goes back to the pool.
    player.Wait(2);
    bullet->Despawn();

    // Comparing addresses proves that the pool handed out the same bullet; with a fresh one the
    // timing below would prove nothing.
    ASSERT_EQ(&Bullet::Fire(*Services().PoolHub, pool, *barrel, 1), bullet.Get());
    // A timer left over from the first flight would end this one after about 1 s instead of 3.
    EXPECT_NEAR(TimeToBlast(bullet->Object(), 4), 3, 0.05);
}

TEST_F(WeaponsPlay, ADraggedGunAimsAtTheSecondFingerAndFiresFromTwoUnitsApart) {
    const Ref<GameObject> gun = Lay("Machine gun", 1);
    const Vec2 hold{1, GroundY + 3};
    Grab(*gun);
    Carry(hold, 0.4F);
    player.Wait(0.4);

    // This offset is about 1.7 units long, under the two at which firing starts, so the gun only
    // turns, to 135 degrees.
    player.Down(player.ToScreen(hold + Vec2{-1.2F, 1.2F}), 1);
    player.Wait(0.3);
    EXPECT_NEAR(DeltaAngle(gun->Right().Angle(), 135), 0, 3);
    // A gun merely rotated to 135 degrees would be upside down; its up axis must still point
    // upwards.
    EXPECT_GT(gun->Up().Y, 0);
    EXPECT_EQ(Count<Bullet>(), 0);

    // Now the fingers are about 2.4 units apart, at an angle of about 24 degrees, which is the
    // direction the bullets must take.
    player.Move(player.ToScreen(hold + Vec2{2.2F, 1}), 1);
    player.Wait(0.5);
    ASSERT_GE(Count<Bullet>(), 5);
    EXPECT_NEAR(Find<Bullet>()->Object().Up().Angle(), 24, 4);

    player.Up(1);
    // Long enough for the bullets in flight to expire, so a count of zero also shows that lifting
    // the second finger stopped the fire.
    player.Wait(1.6);
    EXPECT_EQ(Count<Bullet>(), 0);
}

TEST_F(WeaponsPlay, AnElementalGunThatWasDippedInColdFreezesWithItsFirstShot) {
    const float pool = PoolX("Cold");
    const Ref<Character> victim = StandMan(pool - 6);
    // The gun is laid at the pool itself and then carried 2 units towards the victim, so it has
    // been in the cold before it is used.
    const Ref<GameObject> gun = Lay("Element gun", pool);
    const Vec2 hold{pool - 2, GroundY + 1.5F};
    LookAt(hold);
    Grab(*gun);
    Carry(hold, 0.5F);
    player.Wait(0.3);

    // At 2.5 units the touch is far enough away to fire, and lifting it at once keeps the burst to
    // its start.
    player.Down(player.ToScreen(hold - Vec2{2.5F, 0}), 1);
    player.Up(1);
    player.Wait(0.5);
    EXPECT_GT(PartsIn(*victim, PhysStateType::Freeze), 0);
}

TEST_F(WeaponsPlay, AThousandShotsMakeNoNewBullets) {
    const Ref<Character> gunman = StandMan();
    Arm(*gunman, "Machine gun");
    // Aims steeply upwards, away from the man and the ground, so that the bullets fly free.
    gunman->InputAim({1, 2});
    gunman->StartAttack();
    player.Wait(3);
    // Inactive bullets are included because those waiting in the pool count as made. Three seconds
    // of fire bring the pool to its working size first.
    const std::size_t warm = Objects().FindAll<Bullet>(Inactive::Include).size();

    player.Wait(101);
    // Proves that the gun is still firing; if it had fallen silent, the unchanged total would mean
    // nothing.
    EXPECT_GT(Count<Bullet>(), 10);
    EXPECT_EQ(Objects().FindAll<Bullet>(Inactive::Include).size(), warm);
}

// Holding.

TEST_F(WeaponsPlay, AHeldWeaponThatIsClearedEvictedOrBlownUpLeavesTheHandsFirst) {
    const Ref<Character> man = StandMan();
    // Each weapon is paired with a different way of losing it: its category is cleared, newer
    // items crowd it out, or it explodes in the hand.
    const std::vector<std::pair<std::string, std::function<void(PickableWeapon&)>>> ends{
        {"Machine gun", [](PickableWeapon&) { Services().Pool->ClearAllFromChoose(ChooseType::Range); }},
        {"Spear",
         [](PickableWeapon&) {
             // Eleven newcomers in the same category are enough to push the held spear out.
             for (int i = 0; i < 11; ++i) Services().Pool->AddItemInPool(*CreateObject("Gun"), ChooseType::Range);
         }},
        {"C4", [](PickableWeapon& c4) { dynamic_cast<C4&>(c4).Action(); }},
    };
    for (const auto& [item, end] : ends) {
        SCOPED_TRACE(item);
        const Ref<PickableWeapon> weapon = Arm(*man, item);
        TakeControl(*man);
        PushAimStick({1, 0.5F});
        // The weapon goes while the stick is still pushed, so the loss has to be handled in the
        // middle of aiming.
        end(*weapon);
        player.Wait(0.5);
        player.Up();

        EXPECT_FALSE(man->PickableWeapon());
        EXPECT_FALSE(player.IsShown("AimJoystick"));
        // The C4 may kill its holder, and then there is nobody to leave or to see standing.
        if (man->IsDead()) continue;
        player.Tap("ExitCharacter");
        player.Wait(0.6);
        EXPECT_TRUE(Stands(*man));
    }
}

TEST_F(WeaponsPlay, AWeaponThatIsSwappedAtOnceIsNotWeldedOnLater) {
    const Ref<Character> man = StandMan();
    const auto rifle = Lay("Shotgun", 3)->GetComponent<PickableWeapon>();
    const auto pistol = Lay("Pistol", 6)->GetComponent<PickableWeapon>();
    man->PickUpWeapon(*rifle);
    // The swap comes long before the 0.6 s that other tests allow for a pick-up, so the first one
    // is still under way.
    player.Wait(0.1);
    man->PickUpWeapon(*pistol);
    player.Wait(2);

    EXPECT_EQ(man->PickableWeapon(), pistol);
    // A late finish of the first pick-up would hold the shotgun up at hand height; it must be
    // lying near the ground instead.
    EXPECT_LT(rifle->Object().Position().Y, GroundY + 1);
    EXPECT_EQ(pistol->SelfRigidbody()->Type(), BodyType::Kinematic);
}

TEST_F(WeaponsPlay, AnArmedManWhoIsThrownAboutGetsUpAndLevelsHisWeapon) {
    for (const char* item : {"Machine gun", "Spear", "Pistol"}) {
        SCOPED_TRACE(item);
        const Ref<Character> man = StandMan(2);
        const Ref<PickableWeapon> weapon = Arm(*man, item);
        player.Wait(1);
        // Lifted by the belly to 4 units and let go, he falls with the weapon still in his hands;
        // the six seconds give him time to get up.
        Grab(Body(*man, BodyAbdomen));
        Carry({3, GroundY + 4}, 0.4F);
        player.Wait(0.7);
        player.Up();
        player.Wait(6);

        EXPECT_TRUE(Stands(*man));
        EXPECT_NEAR(DeltaAngle(weapon->Object().Angle(), 0), 0, 5);
        Services().Pool->ClearAll();
        player.RunFrames(1);
    }
}

TEST_F(WeaponsPlay, AHeldSwordThatIsDraggedAndReleasedStaysHeldAndLit) {
    const Ref<Character> man = StandMan();
    const auto sword = Place("melee/saber", {3, -5})->GetComponent<PickableWeapon>();
    player.RunFrames(2);
    man->PickUpWeapon(*sword);
    player.Wait(0.5);

    // A drag that starts and ends at once must not count as letting go. Releasing a loose saber
    // puts it out, but this one is in a hand and has to stay lit.
    sword->TryBeginDrag({});
    sword->Drop();
    EXPECT_EQ(sword->Object().Layer(), layers::Weapon);
    EXPECT_TRUE(Find<SaberDamager>()->IsOn());
}

// Melee.

TEST_F(WeaponsPlay, AKnifeCutsSticksAndSlidesOut) {
    const Ref<Character> man = StandMan(4);
    const Ref<GameObject> knife = Lay("Knife", 0);
    Stab(*knife, *man, 0.6F);
    player.Up();
    player.Wait(1.5);

    EXPECT_LT(Health(*man).Health(), 100);
    ASSERT_TRUE(Find<Blade>()->IsStuck());
    // After 1.5 s without a finger on it, a loose knife would be on the ground; this height shows
    // that the body carries it.
    EXPECT_GT(knife->Position().Y, GroundY + 1.3F);

    Grab(*knife);
    Carry(knife->Position() - Vec2{3, 0}, 0.5F);
    player.Wait(0.3);
    EXPECT_FALSE(Find<Blade>()->IsStuck());
    // The joint has to vanish with the stuck state, or the knife would stay tied to the body after
    // it was pulled out.
    EXPECT_EQ(Count<SliderJoint>(), 0);
}

TEST_F(WeaponsPlay, ABladeComesFreeWhenItsPropBreaks) {
    const Ref<GameObject> crate = Lay("Crate", 3);
    const Ref<GameObject> knife = Place("melee/knife", {1.3F, GroundY + 0.7F});
    knife->GetComponent<RigidBody>()->SetVelocity({6, 0});
    player.Wait(0.5);
    ASSERT_TRUE(Find<Blade>()->IsStuck());

    // No time passes between the hit and the check, so the blade must let go while the crate
    // breaks, not on a later frame.
    Hurt(*crate, 100, DamageType::Melee);
    EXPECT_FALSE(Find<Blade>()->IsStuck());
}

TEST_F(WeaponsPlay, AnAxeTearsOffThePartThatItSticksInAMomentLater) {
    const Ref<Character> man = StandMan(4);
    const Vec2 thigh{4, GroundY + 0.8F};
    // Starts 1.6 units short of the thigh and flies level at 4 units a second, so it arrives
    // within the one second allowed below.
    const Ref<GameObject> axe = Place("melee/axe", thigh - Vec2{1.6F, 0.94F});
    axe->SetAngle(90);  // the edge first
    axe->GetComponent<RigidBody>()->SetVelocity({4, 0});
    ASSERT_TRUE(player.WaitUntil([this] { return Find<Blade>()->IsStuck(); }, 1));
    // Checked at the moment of sticking: the tear must come as a separate step, within the next
    // 0.3 s.
    EXPECT_EQ(TornParts(*man), 0);

    player.Wait(0.3);
    EXPECT_GT(TornParts(*man), 0);
}

TEST_F(WeaponsPlay, OnlyAFastHammerTearsALimbOff) {
    // The stroke is 4.2 units long, so it runs at 2.8 units a second the first time and 28 the
    // second.
    for (const float seconds : {1.5F, 0.15F}) {
        const Ref<Character> man = StandMan(4);
        const Ref<GameObject> hammer = Lay("Hammer", -1);
        Grab(*hammer);
        Carry({-1, GroundY + 0.7F}, 0.2F);
        Carry({3.2F, GroundY + 0.7F}, seconds);
        player.Wait(0.4);
        player.Up();

        // Comparing the two conditions tests both ways: the slow stroke must tear nothing and the
        // fast one must tear something.
        EXPECT_EQ(TornParts(*man) > 0, seconds < 1);
        EXPECT_EQ(Health(*man).Health() == 100, seconds > 1);
        Services().Pool->ClearAll();
    }
}

TEST_F(WeaponsPlay, ASwingOfTheStickStrikesWithEveryMeleeWeapon) {
    // The distance at which the victim stands suits each weapon's reach, from 1.55 for the knife
    // to 2.6 for the spear.
    const std::vector<std::pair<std::string, float>> reaches{{"knife", 1.55F}, {"axe", 1.8F},   {"hammer", 1.9F},
                                                             {"club", 1.9F},   {"saber", 2.2F}, {"spear", 2.6F}};
    for (const auto& [name, distance] : reaches) {
        SCOPED_TRACE(name);
        const Ref<Character> fighter = StandMan(0);
        const auto weapon = Place("melee/" + name, {-3, -5})->GetComponent<PickableWeapon>();
        player.RunFrames(2);
        fighter->PickUpWeapon(*weapon);
        TakeControl(*fighter);
        // Raises the weapon before the victim exists, so that he can be hurt only by the downward
        // swing.
        PushAimStick({-0.3F, 1});
        player.Wait(0.5);

        const Ref<Character> victim = StandMan(distance);
        PushAimStick({1, -0.9F});
        player.Wait(0.6);
        player.Up();
        EXPECT_LT(Health(*victim).Health(), 100);
        EXPECT_EQ(Health(*fighter).Health(), 100);
        player.Tap("ExitCharacter");
        Services().Pool->ClearAll();
    }
}

TEST_F(WeaponsPlay, TheSaberIsLitOnlyWhileItIsDragged) {
    UnlockItem("Laser sword");
    const Ref<Character> man = StandMan(4);
    const Ref<GameObject> saber = Lay("Laser sword", -1);
    // The width of the blade serves as the sign of being lit: zero when off, more than one when
    // on.
    const GameObject& blade = *saber->Find("Look/Blade");
    EXPECT_EQ(blade.LocalScale().X, 0);

    Stab(*saber, *man, 1.8F);
    EXPECT_GT(blade.LocalScale().X, 1);
    EXPECT_LT(Health(*man).Health(), 100);

    player.Up();
    player.Wait(0.4);
    EXPECT_EQ(blade.LocalScale().X, 0);
}

TEST_F(WeaponsPlay, ALavaSyringeSpreadsFireThroughTheBody) {
    const Ref<Character> man = StandMan(4);
    Stab(*Lay("Lava syringe", 0), *man, 0.8F);
    player.Up();
    // Counted right after the stab as a base. If 2 parts burn now, at least 5 must burn after 2.5
    // s.
    const int atFirst = PartsIn(*man, PhysStateType::Burning);
    player.Wait(2.5);
    EXPECT_GT(atFirst, 0);
    EXPECT_GT(PartsIn(*man, PhysStateType::Burning), atFirst + 2);
}

TEST_F(WeaponsPlay, SpikesHurtWhoeverFallsOnThem) {
    Lay("Spikes", 2);
    // Dropped from 3 units instead of the 1.04 used for men who are to land on their feet.
    const Ref<Character> man = DropMan(2, 3);
    player.Wait(1.5);
    EXPECT_LT(Health(*man).Health(), 100);
}

// Explosives.

TEST_F(WeaponsPlay, DynamiteBurnsForFourSecondsAndFloorsASurvivorForTwo) {
    const Ref<Character> man = StandMan(5.5F);
    const Ref<GameObject> dynamite = Spawn("Dynamite", {2, GroundY + 1});
    // The fuse is timed from activation, not from spawning, so the moments before it is lit do not
    // count towards the four seconds.
    ASSERT_TRUE(player.WaitUntil([&] { return dynamite->GetComponent<Dynamite>()->HasActivated(); }, 1));
    EXPECT_NEAR(TimeToBlast(dynamite, 5), 4, 0.05);

    // Just short of two seconds, so he must still be down; the wait at the end then lets him rise.
    player.Wait(1.9);
    EXPECT_FALSE(man->IsDead());
    EXPECT_LT(Health(*man).Health(), 100);
    EXPECT_GT(Chest(*man).X, 7);
    EXPECT_NE(Standing(*man).State(), StandingState::Active);
    EXPECT_TRUE(player.WaitUntil([&] { return Stands(*man); }, 3));
}

TEST_F(WeaponsPlay, GrenadeAndC4WaitForTheirButtonsAndAThrownGrenadeDoesNot) {
    for (const auto& [item, delay] : {std::pair{"Grenade", 2.0}, std::pair{"C4", 0.0}}) {
        const Ref<GameObject> explosive = Lay(item, 2);
        // A negative result is wanted here: for five seconds nothing may happen without the
        // button.
        EXPECT_LT(TimeToBlast(explosive, 5), 0);
        player.Tap("Trigger/Button");
        EXPECT_FALSE(player.IsShown("Trigger/Button"));
        EXPECT_NEAR(TimeToBlast(explosive, 3), delay, 0.05);
    }

    const Ref<GameObject> thrown = Place("explosives/grenade", {2, GroundY + 2});
    // From 2 units up at 12 units a second it lands in under 0.2 s, so going off within 0.3 s
    // cannot be the two-second fuse.
    thrown->GetComponent<RigidBody>()->SetVelocity({0, -12});
    EXPECT_GT(TimeToBlast(thrown, 0.3), 0);
}

TEST_F(WeaponsPlay, AMineIgnoresACrateAndGoesOffUnderAFoot) {
    const Ref<GameObject> mine = Lay("Mine", 2);
    Spawn("Crate", {2, GroundY + 2});
    EXPECT_LT(TimeToBlast(mine, 2), 0);
    // Only the crate's category is cleared, which leaves the mine in place for the man to walk
    // over.
    Services().Pool->ClearAllFromChoose(ChooseType::Environment);

    const Ref<Character> man = StandMan(0);
    TakeControl(*man);
    player.HoldKey(Key::D, 1);
    EXPECT_FALSE(mine->IsActive());
    EXPECT_LT(Health(*man).Health(), 100);
}

TEST_F(WeaponsPlay, AMolotovBreaksIntoAFireThatBurnsDown) {
    const Ref<Character> man = StandMan(3);
    const Ref<GameObject> bottle = Spawn("Molotov", {2, GroundY + 5});
    player.Wait(2);
    EXPECT_GT(PartsIn(*man, PhysStateType::Burning), 0);
    // The bottle's object stays active while its fire burns. Two seconds have already gone by, so
    // it lasts about 8.2 s from spawning.
    EXPECT_NEAR(TimeToBlast(bottle, 8), 6.2, 0.3);
}

TEST_F(WeaponsPlay, ABlastFallsOffWithTheSquaredDistance) {
    std::vector<Ref<RigidBody>> balls;
    for (const float x : {0.0F, 2.0F, -4.0F, 9.0F}) {
        balls.push_back(Make("layer: Prop\ncomponents: {RigidBody: {mass: 3}, CircleCollider: {radius: 0.1}}")
                            ->GetComponent<RigidBody>());
        balls.back()->Object().SetPosition({x, 0});
    }
    // The blast is set off at the origin and the speeds are read before any wait, so gravity has
    // not yet altered them.
    Place("explosives/c4", {})->GetComponent<C4>()->Action();

    // The ball at the centre has no direction to be pushed in and must stay at rest, not get an
    // invalid velocity.
    EXPECT_TRUE(IsNear(balls[0]->Velocity(), {}));
    // Twice the distance gives a quarter of the push, and the balls lie on opposite sides, hence
    // the factor of -4.
    EXPECT_TRUE(IsNear(balls[1]->Velocity(), balls[2]->Velocity() * -4));
    EXPECT_GT(balls[1]->Velocity().X, 10);
    EXPECT_TRUE(IsNear(balls[3]->Velocity(), {}));
}

TEST_F(WeaponsPlay, TenBarrelsChainAmongTenPeople) {
    std::vector<Ref<GameObject>> barrels;
    // Ten barrels from X -11 to 12.4, with a man dropped midway in each 2.6 unit gap and one
    // beyond the last.
    for (float x = -11; barrels.size() < 10; x += 2.6F) {
        barrels.push_back(Place("explosives/barrel", {x, GroundY + 0.6F}));
        DropMan(x + 1.3F, 1.04F);
    }
    player.Wait(1);

    for (int hit = 0; hit < 3; ++hit) Hurt(*barrels.front(), 1, DamageType::Range);
    // The last barrel must go, but not at once: the blast has to travel along the row.
    EXPECT_GT(TimeToBlast(barrels.back(), 4), 0.2);
    player.Wait(3);
    EXPECT_EQ(Count<DangerBarrel>(), 0);
}

// Turrets.

TEST_F(WeaponsPlay, TheTurretIsSwitchedByItsButtonAndShootsOnlyZombies) {
    StandMan(5);
    const Ref<GameObject> turret = Lay("Turret", 2);
    player.Tap("Power");
    player.Wait(2);
    EXPECT_TRUE(turret->GetComponentInChildren<LineRenderer>()->IsEnabled());
    EXPECT_FALSE(Find<AutoTurret>()->IsAttack());

    // A bare collider on the Zombie layer is enough of a target, so the turret picks by layer and
    // not by character.
    const Ref<GameObject> zombie = Make("layer: Zombie\nposition: [-5, -5]\ncomponents: {CircleCollider: {}}");
    player.Wait(4);
    EXPECT_TRUE(Find<AutoTurret>()->IsAttack());
    const Ref<GameObject> head = turret->Find("Mount/Head");
    EXPECT_NEAR(DeltaAngle(head->Right().Angle(), 160), 0, 3);

    // One that gets away while the head turns to it still draws a burst.
    DestroyImmediate(zombie);
    player.Wait(1);
    const Ref<GameObject> runner = Make("layer: Zombie\nposition: [9, -5]\ncomponents: {CircleCollider: {}}");
    // The head still points at the old target's 160 degrees; a change of more than 10 shows that
    // it is turning to the new one.
    ASSERT_TRUE(player.WaitUntil([&] { return std::abs(DeltaAngle(head->Right().Angle(), 160)) > 10; }, 2));
    DestroyImmediate(runner);
    player.RunFrames(2);
    EXPECT_TRUE(Find<AutoTurret>()->IsAttack());
    player.Wait(1);
    EXPECT_FALSE(Find<AutoTurret>()->IsAttack());

    player.Tap("Power");
    EXPECT_FALSE(Find<AutoTurret>()->IsAttack());
    EXPECT_FALSE(turret->GetComponentInChildren<LineRenderer>()->IsEnabled());
}

TEST_F(WeaponsPlay, AWrappedTurretTogglesOnceAndOffersItsButtonToAVisitor) {
    Lay("Sentry", 3)->GetComponent<TarveloEntity>()->Construct(Services());
    // A single tap must leave the turret on. If it were handled twice, the two toggles would
    // cancel out and leave it off.
    player.Tap("Power");
    player.Wait(0.4);
    EXPECT_TRUE(Find<AutoTurret>()->HasActivated());
    EXPECT_FALSE(player.IsShown("Power"));

    TakeControl(*StandMan(0));
    player.HoldKey(Key::D, 0.5);
    player.Wait(0.4);
    player.Tap("Power");
    EXPECT_FALSE(Find<AutoTurret>()->HasActivated());
}

TEST_F(WeaponsPlay, AButtonThatIsShownWhileItShrinksStays) {
    const auto button = Lay("Knife", 2)->GetComponentInChildren<InteractionButton>(Inactive::Include);
    button->Show();
    player.Wait(0.1);
    button->Hide();
    // The waits are shorter than the shrinking, so the second Show arrives while it runs; the full
    // second afterwards gives a leftover end of Hide time to do harm.
    player.Wait(0.1);
    button->Show();
    player.Wait(1);
    EXPECT_TRUE(player.IsShown("PickUp"));
}

}  // namespace
}  // namespace tarvelo
