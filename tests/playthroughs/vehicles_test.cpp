/*
 * Plays cars, a bike, a tank, carts and seated machines through the simulated player. A typical
 * test lays an object, stands a man a few units off, takes control of him, walks him over with a
 * held key and taps the offered button, then works the on-screen controls and reads the result
 * from seats, bodies, health and the HUD. The order matters: a button is offered only near its
 * object, and getting in takes time, so waits separate the steps. Object references also serve as
 * checks, since they turn false once the object is destroyed.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/seats/character_seat.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"
#include "sandbox/items/vehicles/vehicle.h"
#include "sandbox/items/vehicles/vehicle_health_part.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "support/weapon_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

using enum CharacterBoneType;

// Handed straight to SpawnObjects when carts must appear while a man sits in a car; elsewhere
// carts are laid by name.
constexpr std::string_view CartId = "aeee5966-1324-41ec-8a1c-a1c3bd8a533f";

// Lookups and walking steps shared by the tests. The lookups dereference what they find with no
// check of their own, so a test passes only objects that have the component or the named child.
class VehiclesPlay : public WeaponPlay {
protected:
    static BaseVehicleLogic& Logic(const GameObject& vehicle) { return *vehicle.GetComponent<BaseVehicleLogic>(); }
    // The body is asked from the logic, so a test need not know which object of the vehicle
    // carries it.
    static RigidBody& Hull(const GameObject& vehicle) { return *Logic(vehicle).RigidBody2D(); }

    static CharacterSeat& Seat(GameObject& vehicle, std::string_view name) {
        return *vehicle.Find(name)->GetComponent<CharacterSeat>();
    }

    /// Walks with the keys until the vehicle's button is offered.
    void WalkUpTo(const std::string& button, Key key) {
        // At most 40 steps of 0.1, about four seconds of walking. Running out of steps fails
        // nothing here; the checks that follow the entry do. If the button is already offered, no
        // step is taken.
        for (int step = 0; step < 40 && !player.IsShown(button); ++step) player.HoldKey(key, 0.1);
        // The key is up by now, and the pause lets the walk end before the next tap.
        player.Wait(0.5);
    }

    /// Walks that way to a vehicle ("Drive") or a machine ("Use"), taps its button and gives the character time to
    /// get in.
    void GetIn(Key towards, const std::string& button = "Drive") {
        WalkUpTo(button, towards);
        player.Tap(button);
        // Callers read the seat or the HUD right after this call, so the entry has to be finished
        // here.
        player.Wait(2.5);
    }
};

TEST_F(VehiclesPlay, ACarIsEnteredDrivenBothWaysRammedIntoAManFiredAndLeft) {
    const Ref<GameObject> car = Lay("Car", 0);
    // He stands to the right of the car, hence key A to reach it.
    const Ref<Character> driver = StandMan(7);
    TakeControl(*driver);

    GetIn(Key::A);
    ASSERT_EQ(Seat(*car, "Driver").CurrentCharacter(), driver);
    EXPECT_TRUE(player.IsShown("Gas"));
    EXPECT_FALSE(player.IsShown("MoveJoystick"));
    // The seat must really hold him: his lower body within 0.3 of the Driver point, and the upper
    // one leaning less than 20 degrees either way.
    EXPECT_LT((Body(*driver, BodyDown).Position() - car->Find("Driver")->Position()).Length(), 0.3F);
    EXPECT_LT(std::abs(DeltaAngle(0, Body(*driver, BodyUp).Angle())), 20);

    // Backwards by the pedal, into a man.
    const Ref<Character> victim = StandMan(-9);
    // The finger stays on the pedal through both waits until Up, so the car is still pushing when
    // it reaches the man.
    player.Down(player.Reach("Brake"));
    player.Wait(1.8);
    EXPECT_LT(Hull(*car).Velocity().X, -3);
    EXPECT_TRUE(player.WaitUntil([&] { return Health(*victim).Health() < 100; }, 2));
    player.Up();
    // Lets the car roll out; leftover motion would otherwise count in the distance measured next.
    player.Wait(2);

    // Forwards by the pedal, and both ways by the keys.
    const auto drive = [&](auto press) {
        // The result is signed: forwards must give more than 2, backwards less than -2, so a car
        // that moves the wrong way fails too.
        const float from = car->Position().X;
        press();
        return car->Position().X - from;
    };
    EXPECT_GT(drive([&] {
                  player.Down(player.Reach("Gas"));
                  player.Wait(1.5);
                  player.Up();
              }),
              2);
    player.Wait(2);
    EXPECT_LT(drive([&] { player.HoldKey(Key::A, 1.5); }), -2);
    player.Wait(2);
    EXPECT_GT(drive([&] { player.HoldKey(Key::D, 1.5); }), 2);
    player.Wait(2);
    EXPECT_LT(std::abs(DeltaAngle(0, car->Angle())), 10);

    // The gun on the roof.
    const Ref<Character> target = StandMan(car->Position().X - 9);
    // Slightly below level: over the 9 units to the target the line of aim drops by about 1.1,
    // from the roof towards his body.
    PushAimStick({-1, -0.12F});
    player.Wait(0.4);
    EXPECT_TRUE(player.WaitUntil([&] { return Health(*target).Health() < 100; }, 1));
    player.Up();

    player.Tap("ExitVehicle");
    player.Wait(1.5);
    // Leaving must undo both sides of the entry: the seat is free and the walking control is back.
    // The walk below then proves that the control works.
    EXPECT_FALSE(Seat(*car, "Driver").IsBusy());
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    const float x = Chest(*driver).X;
    player.HoldKey(Key::A, 1.5);
    EXPECT_LT(Chest(*driver).X - x, -1.5F);
    player.Wait(0.5);
    EXPECT_TRUE(Stands(*driver));
}

TEST_F(VehiclesPlay, ABikeOnItsRoofThrowsItsRiderAndIsRiddenOnceRighted) {
    const Ref<GameObject> bike = Lay("Bike", 0);
    const Ref<Character> rider = StandMan(-4);
    TakeControl(*rider);
    GetIn(Key::D);
    ASSERT_TRUE(Seat(*bike, "Driver").IsBusy());

    // Over it goes.
    Hull(*bike).SetAngularVelocity(900);
    // The upward speed takes the bike off the ground, so that the spin can turn it over before it
    // lands.
    Hull(*bike).SetVelocity({0, 9});
    player.Wait(1);
    player.Wait(1);
    // Fully upside down would be 180; anything past 120 counts as lying on its roof.
    EXPECT_GT(std::abs(DeltaAngle(0, bike->Angle())), 120);
    EXPECT_FALSE(Seat(*bike, "Driver").IsBusy());
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    // He lies close by, which gives the next check its sense: the bike is within reach and still
    // is not offered.
    EXPECT_LT(std::abs(Chest(*rider).X - bike->Position().X), 2);
    EXPECT_FALSE(player.IsShown("Drive"));
    player.HoldKey(Key::A, 1.5);

    // The finger rights what it carries.
    player.Tap("ExitCharacter");
    player.Wait(0.5);
    Grab(*bike);
    // Lifted by 2 and then let go, the bike has 1.5 seconds to land and settle before its angle is
    // read.
    Carry(bike->Position() + Vec2{0, 2}, 1);
    player.Up();
    player.Wait(1.5);
    TakeControl(*rider);
    EXPECT_LT(std::abs(DeltaAngle(0, bike->Angle())), 15);
    GetIn(Key::D);
    EXPECT_EQ(Seat(*bike, "Driver").CurrentCharacter(), rider);
    const float x = bike->Position().X;
    player.HoldKey(Key::D, 1.5);
    player.Wait(1);
    EXPECT_GT(bike->Position().X - x, 2);
    // A looser limit than the 15 degrees asked at rest, since the ride may leave the bike pitched.
    EXPECT_LT(std::abs(DeltaAngle(0, bike->Angle())), 30);
}

TEST_F(VehiclesPlay, AShotCarSmokesBurnsBlowsUpLosesItsWheelsAndFades) {
    const Ref<GameObject> car = Lay("Car", 0);
    // Taken before the blast, while the wheels are still children of the car and can be found
    // through it.
    const std::vector<Ref<GameObject>> wheels{car->Find("FrontWheel"), car->Find("RearWheel")};
    // Each hit takes 10, followed by a short wait, so damage climbs in known steps: steam is
    // absent at 30 and there at 40, fire is absent at 60 and there at 70.
    const auto shoot = [&](int hits) {
        for (int hit = 0; hit < hits; ++hit) {
            Hurt(*car, 10, DamageType::Range);
            player.Wait(0.1);
        }
    };

    shoot(3);
    EXPECT_FALSE(Shows(*car, "Steam"));
    shoot(1);
    EXPECT_TRUE(Shows(*car, "Steam"));
    shoot(2);
    EXPECT_FALSE(Shows(*car, "Fire"));
    shoot(1);
    EXPECT_TRUE(Shows(*car, "Fire"));
    EXPECT_TRUE(Shows(*car, "Smoke"));

    // Read after the wait that ends the last hit, so the clock starts up to 0.1 late. The
    // tolerance of 0.15 on the three seconds covers that.
    const double ignition = Time().Now();
    ASSERT_TRUE(player.WaitUntil([&] { return Logic(*car).HasDestructed(); }, 5));
    EXPECT_NEAR(Time().Now() - ignition, 3, 0.15);
    player.Wait(0.2);
    // The wheels are still alive here, only no longer attached to the car.
    for (const Ref<GameObject>& wheel : wheels) EXPECT_NE(wheel->Parent().Get(), car.Get());
    player.Wait(2);
    EXPECT_FALSE(Shows(*car, "Fire"));

    // A wreck offers no seat.
    TakeControl(*StandMan(car->Position().X - 2));
    EXPECT_FALSE(player.IsShown("Drive"));
    // A reference turns false when its object is destroyed, so this waits for the car and both
    // loose wheels to be gone.
    EXPECT_TRUE(player.WaitUntil([&] { return !car && !wheels[0] && !wheels[1]; }, 10));
}

TEST_F(VehiclesPlay, TheTanksBarrelFollowsTheAimStickAndItsShotShakesAndReloads) {
    const Ref<GameObject> tank = Lay("Tank", 0);
    const Ref<Character> driver = StandMan(-6);
    TakeControl(*driver);
    GetIn(Key::D);
    ASSERT_TRUE(Seat(*tank, "Driver").IsBusy());

    GameObject& barrel = *tank->Find("Cannon/Cradle");
    const float level = barrel.Angle();
    // The stick points about 73 degrees up. The check asks only that the barrel turned that way by
    // more than 5 degrees, not that it got there.
    PushAimStick({0.3F, 1});
    player.Wait(0.6);
    player.Up();
    const float raised = barrel.Angle();
    EXPECT_GT(DeltaAngle(level, raised), 5);
    PushAimStick({0.3F, -1});
    player.Wait(0.3);
    player.Up();
    // Measured from the raised angle, not from the level one: the barrel has to come down from
    // where it was left.
    EXPECT_LT(DeltaAngle(raised, barrel.Angle()), -2);
    player.Wait(0.5);

    const int shells = Count<Bullet>();
    player.Tap("Fire");
    // Two frames are enough for the shot to happen, and few enough to count the shell while it
    // still exists.
    player.RunFrames(2);
    EXPECT_GT(Find<VirtualCamera>()->Noise.Amplitude, 0);
    EXPECT_EQ(Count<Bullet>(), shells + 1);
    player.Wait(0.4);
    // The taps come roughly 1.4, 2.4, 3.4 and 4.4 seconds after the shot. Camera noise marks a
    // shot, so it must stay at zero for each of them.
    for (int tap = 0; tap < 4; ++tap) {
        player.Wait(1);
        player.Tap("Fire");
        player.RunFrames(2);
        EXPECT_EQ(Find<VirtualCamera>()->Noise.Amplitude, 0) << "a shot came " << tap + 1.4 << " s after the last";
    }
    // This brings the tap to about 5.2 seconds, so the reload has to end between 4.4 and 5.2.
    player.Wait(0.8);
    player.Tap("Fire");
    player.RunFrames(2);
    EXPECT_GT(Find<VirtualCamera>()->Noise.Amplitude, 0);
}

TEST_F(VehiclesPlay, TheChairShocksWithAnIrregularXRayFlickerUntilTheBonesAreCharred) {
    const Ref<GameObject> chair = Lay("Electric chair", 0);
    const Ref<Character> man = StandMan(-4);
    TakeControl(*man);
    GetIn(Key::D, "Use");
    EXPECT_LT((Body(*man, BodyDown).Position() - chair->Find("Seat")->Position()).Length(), 0.3F);

    // Getting up with the button held ends the current.
    GameObject& bone = *man->Object().Find("Ragdoll/BodyUp/Bone");
    player.Down(player.Reach("Switch"));
    player.Wait(0.7);
    // A second finger, number 1, taps the exit while the first still holds the switch.
    player.Down(player.Reach("ExitVehicle"), 1);
    player.Up(1);
    player.Wait(0.5);
    // The baseline after he got up: below 100, because the current did run, and unchanged later,
    // because it must have stopped.
    const int health = Health(*man).Health();
    EXPECT_LT(health, 100);
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    // Looked at on every frame, since a flicker could slip between two distant checks.
    for (int frame = 0; frame < 90; ++frame) {
        player.RunFrames(1);
        EXPECT_FALSE(bone.IsActive());
    }
    player.Up();
    EXPECT_EQ(Health(*man).Health(), health);
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    // He is still beside the chair, so the button is tapped without walking up again.
    player.Tap("Use");
    player.Wait(2);
    ASSERT_FALSE(player.IsShown("MoveJoystick"));

    // A bone picture shows only while a shock lasts.
    std::vector<double> flashes;
    bool wasShown = false;
    player.Down(player.Reach("Switch"));
    // Forty flashes end the loop too, so a chair that flickers but never kills fails at the check
    // for death below.
    while (!man->IsDead() && flashes.size() < 40) {
        player.RunFrames(1);
        // Only the change from hidden to shown is recorded, so a picture that lasts several frames
        // counts once.
        if (bone.IsActive() && !wasShown) flashes.push_back(Time().Now());
        wasShown = bone.IsActive();
    }
    player.Wait(0.5);
    player.Up();
    player.Wait(0.5);
    ASSERT_TRUE(man->IsDead());
    // Six flashes leave at least five gaps to compare.
    ASSERT_GE(flashes.size(), 6U);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < flashes.size(); ++i) gaps.push_back(flashes[i] - flashes[i - 1]);
    // An even flicker would have nearly equal gaps. Flashes at 1.0, 1.3 and 1.8 give gaps of 0.3
    // and 0.5, a spread of 0.2, which passes.
    EXPECT_GT(std::ranges::max(gaps) - std::ranges::min(gaps), 0.1);
    const Color charred = bone.GetComponent<SpriteRenderer>()->Color();
    // The brightest channel is the one tested, so the colour must be near black and not just dark
    // in one channel.
    EXPECT_LT(std::max({charred.R, charred.G, charred.B}), 0.05F);
}

TEST_F(VehiclesPlay, ThePressHaltsOnReleaseAndCrushesOnArrival) {
    const Ref<GameObject> press = Lay("Press", 0);
    const Ref<Character> man = StandMan(-5);
    TakeControl(*man);
    GetIn(Key::D, "Use");

    GameObject& plate = *press->Find("Plate");
    const float top = plate.Position().Y;
    player.Down(player.Reach("Switch"));
    player.Wait(0.8);
    player.Up();
    const float halfway = plate.Position().Y;
    player.Wait(1);
    EXPECT_LT(halfway, top - 0.3F);
    // Compared a second after the release: with the man still inside, the plate stays where it was
    // let go and does not go back up.
    EXPECT_FLOAT_EQ(plate.Position().Y, halfway);
    EXPECT_FALSE(man->IsDead());

    // Getting out under a held button stops the plate, and it crushes nobody.
    player.Down(player.Reach("Switch"));
    player.Wait(0.4);
    // Again the second finger leaves while the first keeps the button down.
    player.Down(player.Reach("ExitVehicle"), 1);
    player.Up(1);
    player.Wait(0.5);
    player.Up();
    const float stopped = plate.Position().Y;
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    player.HoldKey(Key::A, 1.5);
    EXPECT_TRUE(player.WaitUntil([&] { return plate.Position().Y > top - 0.05F; }, 4));
    // It went on down from where it had halted, so the second press did move the plate before he
    // got out.
    EXPECT_LT(stopped, halfway);
    EXPECT_FALSE(man->IsDead());
    EXPECT_EQ(Health(*man).Health(), 100);

    GetIn(Key::D, "Use");
    player.Down(player.Reach("Switch"));
    EXPECT_TRUE(player.WaitUntil([&] { return man->IsDead(); }, 6));
    player.Up();
    // After a kill, too, the plate returns to the top on its own.
    EXPECT_TRUE(player.WaitUntil([&] { return plate.Position().Y > top - 0.05F; }, 4));
}

TEST_F(VehiclesPlay, TheBackpacksPistonReturnsOnAnEarlyReleaseAndKillsWhenHeld) {
    const Ref<GameObject> backpack = Lay("Piston pack", 0);
    const Ref<Character> man = StandMan(-4);
    TakeControl(*man);
    // The pack is worn, not sat in, so the longer wait of GetIn is not used; success shows as the
    // pack hanging on his abdomen.
    WalkUpTo("Use", Key::D);
    player.Tap("Use");
    player.Wait(1);
    ASSERT_TRUE(backpack->Parent() && backpack->Parent().Get() == &Body(*man, BodyAbdomen));

    GameObject& piston = *backpack->Find("Piston");
    // Local height, because the pack moves with the man and his own motion would blur a world
    // position.
    const float rest = piston.LocalPosition().Y;
    player.Down(player.Reach("Switch"));
    player.Wait(0.5);
    EXPECT_LT(piston.LocalPosition().Y, rest - 0.1F);
    player.Up();
    player.Wait(1);
    EXPECT_NEAR(piston.LocalPosition().Y, rest, 0.01F);
    EXPECT_TRUE(Body(*man, Head).IsActive());

    // Pressed again on its way back, it goes down again with the head it holds.
    player.Down(player.Reach("Switch"));
    player.Wait(0.5);
    player.Up();
    player.Wait(0.1);
    player.Down(player.Reach("Switch"));
    player.Wait(0.45);
    // The head itself is switched off while one child hangs on the stick. After the release both
    // go back: no child, and the head active.
    EXPECT_FALSE(Body(*man, Head).IsActive());
    EXPECT_EQ(backpack->Find("Piston/Stick")->Children().size(), 1U);
    player.Up();
    player.Wait(1);
    EXPECT_FALSE(man->IsDead());
    EXPECT_TRUE(Body(*man, Head).IsActive());
    EXPECT_EQ(backpack->Find("Piston/Stick")->Children().size(), 0U);
    EXPECT_FALSE(man->IsDead());
    const float x = Chest(*man).X;
    player.HoldKey(Key::D, 1);
    EXPECT_GT(Chest(*man).X - x, 0.8F);

    player.Down(player.Reach("Switch"));
    // The same press, held to the end this time, is what kills.
    EXPECT_TRUE(player.WaitUntil([&] { return man->IsDead(); }, 6));
    player.Up();
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("Switch"));
}

TEST_F(VehiclesPlay, FourVehiclesLeaveTheLastThreeAndNoneTakesItsDriverWithIt) {
    // Counts carts only: laying the car takes the number from 3 to 2, so the car fills one of the
    // three places without being counted.
    const auto carts = [] { return Count<Vehicle>(); };
    for (const float x : {-9.0F, -6.0F, -3.0F, 0.0F}) Lay("Cart", x);
    EXPECT_EQ(carts(), 3);

    // The oldest goes from under its driver, who walks on.
    const Ref<GameObject> car = Lay("Car", 6);
    EXPECT_EQ(carts(), 2);
    const Ref<Character> driver = StandMan(12);
    TakeControl(*driver);
    GetIn(Key::A);
    ASSERT_TRUE(Seat(*car, "Driver").IsBusy());
    // Before this the scene holds two carts and the car, oldest first. The first new cart pushes
    // out a cart, the second the other one, and the third the car with the driver in it.
    for (int cart = 0; cart < 3; ++cart) Find<SpawnObjects>()->Create(ChooseType::Vehicles, CartId);
    player.Wait(1);
    EXPECT_FALSE(car);
    EXPECT_EQ(carts(), 3);
    EXPECT_FALSE(driver->IsDead());
    EXPECT_FALSE(player.IsShown("ExitVehicle/Visual"));
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    const float x = Chest(*driver).X;
    player.HoldKey(Key::A, 1);
    EXPECT_LT(Chest(*driver).X - x, -0.8F);

    // A wreck kills its driver, and gives the HUD back.
    player.Tap("ExitCharacter");
    // Laid to his left, measured from where he walked to, so that key A leads to it.
    const Ref<GameObject> wreck = Lay("Car", Chest(*driver).X - 6);
    TakeControl(*driver);
    GetIn(Key::A);
    ASSERT_TRUE(Seat(*wreck, "Driver").IsBusy());
    wreck->GetComponent<IDamagable>()->CriticalDamage(false);
    player.Wait(1.5);
    EXPECT_TRUE(driver->IsDead());
    // With the driver dead there is nobody to steer, so the walking and aiming controls must be
    // hidden along with those of the car.
    for (const char* control : {"Gas", "ExitVehicle/Visual", "MoveJoystick", "AimJoystick"}) {
        EXPECT_FALSE(player.IsShown(control)) << control;
    }
    EXPECT_TRUE(player.IsShown("Library/Categories"));
}

TEST_F(VehiclesPlay, ClearingTakesNeitherASeatFromUnderItsOccupantNorTheOtherWayRound) {
    // The man stands between the two: D leads to the car, A to the chair.
    const Ref<GameObject> car = Lay("Car", 4);
    const Ref<GameObject> chair = Lay("Electric chair", -6);
    const Ref<Character> man = StandMan(-1);
    TakeControl(*man);
    GetIn(Key::D);
    ASSERT_TRUE(Seat(*car, "Driver").IsBusy());

    // This gives up control of him, not his seat, so the car is cleared with him still in it.
    player.Tap("ExitCharacter");
    player.Wait(0.5);
    OpenPageOf("Car");
    player.Tap("Clear");
    player.Wait(0.3);
    // Clears only the kind whose page is open; the man must be left, and on his feet.
    player.Tap("Clear this");
    player.Wait(2);
    EXPECT_FALSE(car);
    EXPECT_TRUE(Stands(*man));

    TakeControl(*man);
    GetIn(Key::A, "Use");
    ASSERT_FALSE(player.IsShown("MoveJoystick"));
    player.Tap("ExitCharacter");
    player.Wait(0.5);
    // The page is closed first, since the button for clearing everything is tapped outside it.
    ClosePage();
    player.Wait(0.4);
    player.Tap("Clear all");
    player.Wait(1);
    EXPECT_FALSE(man);
    EXPECT_FALSE(chair);
}

TEST_F(VehiclesPlay, ConstructedAgainUnderItsOccupantATankStillDrivesAndFiresOnceAndAChairStillShocks) {
    const Ref<GameObject> tank = Lay("Tank", 0);
    const Ref<Character> driver = StandMan(-6);
    TakeControl(*driver);
    GetIn(Key::D);
    ASSERT_TRUE(Seat(*tank, "Driver").IsBusy());
    // A second construction while the driver sits inside. It must neither cut the controls off nor
    // connect them twice.
    Logic(*tank).Construct(Services());
    player.RunFrames(2);

    const float x = tank->Position().X;
    player.HoldKey(Key::D, 1.5);
    EXPECT_GT(tank->Position().X - x, 2);
    const int shells = Count<Bullet>();
    player.Tap("Fire");
    player.RunFrames(2);
    // Exactly one more: two shells would mean that the tap was handled twice, none that it was
    // lost.
    EXPECT_EQ(Count<Bullet>(), shells + 1);
    player.Tap("ExitVehicle");
    player.Wait(1.5);
    EXPECT_FALSE(Seat(*tank, "Driver").IsBusy());
    // Tank and driver make room, as the chair is laid at the same place.
    Destroy(tank);
    Destroy(driver->Object());
    player.Wait(0.5);

    const Ref<GameObject> chair = Lay("Electric chair", 0);
    const Ref<Character> man = StandMan(-4);
    TakeControl(*man);
    GetIn(Key::D, "Use");
    chair->GetComponent<TarveloEntity>()->Construct(Services());
    player.RunFrames(2);
    ASSERT_TRUE(player.IsShown("Switch"));
    player.Down(player.Reach("Switch"));
    player.Wait(1);
    player.Up();
    EXPECT_LT(Health(*man).Health(), 100);
}

TEST_F(VehiclesPlay, ATankThatRamsTooSlowlyToHurtHealsNothing) {
    // A tank that hurts only over its limits, but is let through by its lower gate.
    const Ref<GameObject> tank = Make(
        "from: sandbox/items/vehicles/tank\nchildren: {Hull: {components: {TankDamager: {hitLimit: [60, 80], "
        "minVelocity: 1}}}}");
    Logic(*tank).Construct(Services());
    tank->SetPosition({-6, GroundY + 0.6F});
    // A toilet takes every hit on its health at once, a slow one too.
    const Ref<GameObject> toilet = Spawn("Laser Toilet", {0, GroundY + 0.8F});
    const Ref<HealthComponent> health = toilet->GetComponent<HealthComponent>();
    // Damaged first, because at full health there would be nothing left to heal and the test could
    // not fail.
    Hurt(*toilet, 50, DamageType::Range);
    const int hurt = health->Health();
    ASSERT_LT(hurt, health->MaxHealth());

    // Keeps the highest health seen, so a heal that is followed by damage is still caught.
    int most = hurt;
    bool touched = false;
    for (int frame = 0; frame < 120 && health->IsAlive(); ++frame) {
        // The speed is set anew each frame, as contact would slow the tank. At 5 it is above the
        // gate of 1 and far below the limit of 60; the vertical part is kept, so falling goes on
        // as usual.
        Hull(*tank).SetVelocity({5, Hull(*tank).Velocity().Y});
        player.RunFrames(1);
        most = std::max(most, health->Health());
        // Starting from -6 with the toilet at 0, the tank must get past -4. This proves it
        // arrived, since otherwise unchanged health would prove nothing.
        touched = touched || tank->Position().X > toilet->Position().X - 4;
    }
    EXPECT_TRUE(touched);
    EXPECT_EQ(most, hurt);
}

}  // namespace
}  // namespace tarvelo
