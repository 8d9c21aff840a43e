/*
 * Drives spawned characters through taps, drags and keys, then judges them by chest position,
 * standing state, bone angles and the controls on the screen. Most tests put a man in the sandbox,
 * give him time to settle, act on him through `player` and wait again before measuring. The later
 * ones turn to the limit on how many characters fit, the wave that makes room for itself and
 * leaving the scene. Settling times matter, since a reading taken too soon catches a body still in
 * motion.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "sandbox/characters/gore/splat.h"
#include "support/ads.h"
#include "support/puppet_play.h"

namespace tarvelo::sandbox {
namespace {

using namespace engine;
using enum CharacterBoneType;

class PuppetsPlay : public PuppetPlay {
protected:
    Ref<Character> SpawnMan(Vec2 at) { return Spawn("Man", at)->GetComponent<Character>(); }

    void TapMark(const Character& character) {
        player.Tap(player.ToScreen(character.CameraFollowPoint()->Find("Mark/Arrow")->Position()));
        player.Wait(0.5);
    }

    /// Leaves the finger down.
    void Lift(const GameObject& body, Vec2 by) {
        // The grip lies 0.3 below the body's own origin and turns with it. The finger covers `by`
        // in 30 equal steps rather than one jump; for {0, 6} each step is 0.2. The caller has to
        // end the touch with `player.Up()`.
        const Vec2 grip = body.ToWorld({0, -0.3F});
        player.Down(player.ToScreen(grip));
        for (int step = 1; step <= 30; ++step) player.Move(player.ToScreen(grip + by * (step / 30.0F)));
    }

    bool ShowsFreePlay() {
        return player.IsShown("Library/Categories") && !player.IsShown("MoveJoystick") &&
               !player.IsShown("Jump/Visual");
    }
};

TEST_F(PuppetsPlay, TenComeDownUprightAndStandStillAtEverySpeed) {
    for (const char* speed : {"1x", "0.5x", "0.25x"}) {
        SCOPED_TRACE(speed);
        // Each speed gets a freshly opened scene. The button cycles from 1x to 0.5x to 0.25x, so
        // the loop taps it zero, one or two times.
        OpenSandbox();
        while (player.Read("Time") != speed) player.Tap("Time");
        std::vector<Ref<Character>> men;
        for (int i = 0; i < 10; ++i) men.push_back(DropMan(-12 + 1.9F * i, 9));
        // Dividing by the scale stretches the wait as time slows: 3, 6 and 12 for scales of 1, 0.5
        // and 0.25, so the men get the same time to land.
        player.Wait(3 / Time().Scale());

        std::vector<Vec2> places;
        for (const Ref<Character>& man : men) places.push_back(Chest(*man));

        float worstTremor = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            // Frame-to-frame movement is sampled on the first man only and shows up trembling. The
            // comparison with `places` afterwards covers all ten and shows up slow sliding, which
            // no single frame would reveal.
            const Vec2 before = Chest(*men.front());
            player.RunFrames(1);
            worstTremor = std::max(worstTremor, (Chest(*men.front()) - before).Length());
        }
        EXPECT_LT(worstTremor, 0.003F);
        for (std::size_t i = 0; i < men.size(); ++i) {
            EXPECT_TRUE(Stands(*men[i]));
            EXPECT_TRUE(IsNear(Chest(*men[i]), places[i], 0.08F));
        }
    }
}

TEST_F(PuppetsPlay, HangsFromTheFingerAndStandsOrTumblesWhenLetGo) {
    const Ref<Character> man = SpawnMan({0, -5});
    player.Wait(1.5);

    Lift(Body(*man, BackArmDown), {0.8F, 0.9F});
    EXPECT_EQ(Standing(*man).State(), StandingState::Doll);
    player.Up();
    // A small lift of the arm lets him go straight back to Active. The throw by the leg further
    // down has to pass through Fall first.
    EXPECT_EQ(Standing(*man).State(), StandingState::Active);
    player.Wait(1.5);
    EXPECT_TRUE(Stands(*man));

    Lift(Body(*man, FrontLegDown), {0, 6});
    player.Wait(3);
    // Held by the lower leg, he must hang upside down, with the head more than half a unit below
    // the lower body.
    EXPECT_LT(Body(*man, Head).Position().Y, Body(*man, BodyDown).Position().Y - 0.5F);

    const Vec2 from = Chest(*man);
    const Vec2 finger = player.ToScreen(Body(*man, FrontLegDown).Position());
    // The finger sweeps 144 screen units to the left and lets go without a pause, so he leaves it
    // with speed. Landing more than 4 units left of `from` shows that the speed was kept.
    for (int step = 1; step <= 12; ++step) player.Move(finger + Vec2{-12.0F * step, 0});
    player.Up();
    EXPECT_EQ(Standing(*man).State(), StandingState::Fall);
    EXPECT_TRUE(player.WaitUntil([&] { return static_cast<bool>(Stands(*man)); }, 8));
    EXPECT_LT(Chest(*man).X, from.X - 4);
}

TEST_F(PuppetsPlay, ComesToHangStillFromWhicheverBodyIsHeld) {
    const Ref<Character> man = StandMan();
    const Vec2 finger{0, GroundY + 6};
    player.Down(player.ToScreen(finger));
    for (const Ref<CharacterBone>& held : man->Bones()) {
        SCOPED_TRACE(held->Object().Name());
        // The finger went down once and stays down, while each bone in turn is attached to it
        // directly. That covers bones of every size without having to hit them with a touch.
        held->TryBeginDrag({});
        player.Wait(4);
        const Vec2 chest = Chest(*man);
        // Two chest readings 0.3 apart tell hanging still from merely swinging through the right
        // place.
        player.Wait(0.3);
        EXPECT_TRUE(IsNear(held->RigidBody2D()->CentreOfMass(), finger, 0.15F));
        EXPECT_TRUE(IsNear(Chest(*man), chest, 0.05F));
        EXPECT_TRUE(IsIntact(*man));
    }
}

TEST_F(PuppetsPlay, ATapOnTheMarkTakesControlUntilTheExitButton) {
    const Ref<Character> man = SpawnMan({0, GroundY + 1.1F});
    TapMark(*man);
    // A tap this soon after the spawn must not take control. The same tap after a further 0.6
    // must.
    EXPECT_FALSE(man->UnderPlayerControll());
    player.Wait(0.6);
    TapMark(*man);
    ASSERT_TRUE(man->UnderPlayerControll());
    EXPECT_TRUE(player.IsShown("MoveJoystick"));
    EXPECT_FALSE(player.IsShown("Library/Categories"));

    float widestStep = 0;
    // The key is reported down by hand, not through `HoldKey`, so that the legs can be read after
    // every frame of the walk.
    Input().ReportKey(Key::A, true);
    for (int frame = 0; frame < 180; ++frame) {
        player.RunFrames(1);
        widestStep = std::max(widestStep, Body(*man, FrontLegUp).Angle() - Body(*man, BackLegUp).Angle());
    }
    Input().ReportKey(Key::A, false);
    player.Wait(1.5);
    EXPECT_GT(widestStep, 45);
    EXPECT_EQ(man->LookSide(), LookSide::Left);
    // He starts at 0, so the walk has to carry him about 10.5 units left, with the camera no more
    // than 2.5 away from him.
    EXPECT_NEAR(Chest(*man).X, -10.5F, 0.5F);
    EXPECT_NEAR(Camera::Main()->Object().Position().X, Chest(*man).X, 2.5F);

    const Vec2 stick = player.Reach("MoveJoystick");
    player.Down(stick);
    player.Move(stick + Vec2{200, 0});
    player.Wait(1);
    player.Up();
    EXPECT_EQ(man->LookSide(), LookSide::Right);
    EXPECT_NEAR(Chest(*man).X, -7, 0.6F);

    player.HoldKey(Key::S, 1);
    EXPECT_LT(Chest(*man).Y, GroundY + 1.45F);
    player.Wait(1.5);

    float peak = GroundY;
    // Twelve quick presses must not add up to a higher jump. The peak is the highest chest
    // position of them all, and the check has an upper bound as well: 3.5 to 4.3 above the ground.
    for (int presses = 0; presses < 12; ++presses) {
        player.HoldKey(Key::Space, 0.03);
        player.RunFrames(1);
        peak = std::max(peak, Chest(*man).Y);
    }
    EXPECT_NEAR(peak - GroundY - 1.7F, 2.2F, 0.4F);

    // Rapid turning, left on even turns and right on odd ones, must neither topple him nor pull a
    // joint apart.
    for (int turn = 0; turn < 50; ++turn) player.HoldKey(turn % 2 == 0 ? Key::A : Key::D, 0.1);
    player.Wait(1.5);
    EXPECT_TRUE(Stands(*man));
    EXPECT_TRUE(IsIntact(*man));

    player.Tap("ExitCharacter/Visual");
    player.Wait(0.6);
    EXPECT_FALSE(man->UnderPlayerControll());
    EXPECT_TRUE(ShowsFreePlay());
}

TEST_F(PuppetsPlay, FootstepsDrawNoBloodInSlowMotion) {
    const Ref<Character> man = StandMan(5);
    TakeControl(*man);
    for (int presses = 0; presses < 2; ++presses) {
        player.Tap("Time");
        player.HoldKey(Key::A, 3);
    }
    // He set out from 5, so this proves that he really walked; without it the count of zero splats
    // would also pass for a man who never took a step.
    EXPECT_LT(Chest(*man).X, -2);
    EXPECT_EQ(Count<Splat>(), 0);
}

TEST_F(PuppetsPlay, ClimbsTheLadderToTheLedgeAndHoversOnTheWay) {
    constexpr float LedgeY = GroundY + 4.98F;
    const Ref<Character> man = StandMan(8);
    TakeControl(*man);

    player.HoldKey(Key::S, 2);
    player.HoldKey(Key::W, 0.9);
    player.Wait(0.2);
    // Taken shortly after W is released and compared 2 later: a climber has to keep his height on
    // the ladder with no key held.
    const float height = Chest(*man).Y;
    player.Wait(2);
    EXPECT_GT(height, GroundY + 3.5F);
    EXPECT_NEAR(Chest(*man).Y, height, 0.05F);

    player.HoldKey(Key::W, 1.5);
    player.HoldKey(Key::D, 1);
    player.Wait(1);
    // The ledge height is passed in because he now stands on the ledge and not on the ground,
    // which the plain `Stands` call below expects.
    EXPECT_TRUE(Stands(*man, LedgeY));

    player.HoldKey(Key::A, 2);
    player.Wait(1.5);
    EXPECT_TRUE(Stands(*man));
}

TEST_F(PuppetsPlay, AClimberThatIsLetGoOfFallsAndGetsUp) {
    const Ref<Character> man = StandMan(8);
    TakeControl(*man);
    player.HoldKey(Key::W, 0.7);

    player.Tap("ExitCharacter/Visual");
    player.Wait(0.2);
    EXPECT_EQ(Standing(*man).State(), StandingState::Fall);
    EXPECT_TRUE(player.WaitUntil([&] { return static_cast<bool>(Stands(*man)); }, 8));
}

TEST_F(PuppetsPlay, TheEleventhIsNeitherMadeNorPaidFor) {
    TapTile("Worker");
    for (int i = 0; i < 11; ++i) TapWorld({-5 + 0.8F * i, -4});

    EXPECT_EQ(Count<Character>(), 10);
    // Charging for the eleventh tap would leave less than 150, even with no character made.
    EXPECT_EQ(Coins(), 150);
    EXPECT_THAT(player.Read("CategoryName"), ::testing::EndsWith(" (10/10)"));
}

TEST_F(PuppetsPlay, TheSurpriseWaveMakesRoomEvenByTakingThePlayersCharacter) {
    const Ref<Character> oldest = StandMan();
    // With `oldest` this makes seven, too many for a wave to fit under the limit of ten without
    // removing some.
    for (int i = 1; i < 7; ++i) DropMan(-2.0F * i, 2);
    TakeControl(*oldest);

    player.Tap("Surprise");
    WatchAd(player);
    player.Wait(0.6);
    // The reference turns false once its object is destroyed. Being under control does not protect
    // the oldest, and free play has to come back when he goes.
    EXPECT_FALSE(oldest);
    EXPECT_LT(Count<BaseCharacter>(), 5);
    EXPECT_TRUE(ShowsFreePlay());

    player.Wait(8);
    EXPECT_EQ(Count<BaseCharacter>(), 10);
}

TEST_F(PuppetsPlay, TheSceneCanBeLeftUnderControl) {
    TakeControl(*StandMan());
    player.Tap("Home");
    EXPECT_TRUE(player.WaitUntil([] { return Count<Character>() == 0; }, 10));
}

}  // namespace
}  // namespace tarvelo::sandbox
