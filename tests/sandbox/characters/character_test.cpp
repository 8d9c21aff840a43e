/*
 * Checks how characters stand, fall, jump, ride, climb and die, with the physics running.
 * CharacterTest puts whole puppets into a scene and drives them through Character's own calls,
 * then reads the standing state, the positions of bones and the seat. CharacterPartsTest builds
 * single components from short descriptions and tests them alone. Many tests depend on timing: an
 * input or a death has to come in the middle of a jump, a stun or a ride, so the waits are part of
 * what is tested.
 */
#include "engine/animation/skeleton/animator.h"
#include "engine/content/component_registry.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sorting.h"
#include "sandbox/characters/ai/ai_enemy_mark.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/animated_character.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/control/slide_input.h"
#include "sandbox/characters/drivable.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/puppet/leg_ground_checker.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/stair.h"
#include "sandbox/characters/puppet/stairs_hasher.h"
#include "sandbox/characters/seat_place.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/buttons/scaled_button.h"
#include "support/puppet_play.h"

namespace tarvelo::sandbox {
namespace {

using namespace engine;
using enum CharacterBoneType;

// A seat that moves nothing itself and only records what the character does to it. It is the
// vehicle as well, so the steering passed on to it can be read back.
class TestSeat : public SeatPlace, public IVehicle {
public:
    SeatKind SeatType = SeatKind::Vehicle;
    // Goes up on sitting down and down on leaving, without a floor, so a seat that is left twice
    // shows as -1 rather than passing for empty.
    int Riders = 0;
    Vec2 Movement;

    SeatKind Kind() const override { return SeatType; }
    void PlaceCharacter(BaseCharacter&, PuppetMaster2D&, float) override { ++Riders; }
    void RemoveCharacter(float) override { --Riders; }

    GameObject& SelfTransform() const override { return Object(); }
    Config<BaseInputConfig> InputConfig() const override { return {}; }
    Config<sandbox::CameraConfig> CameraConfig() const override { return {}; }
    void InputMovement(Vec2 direction) override { Movement = direction; }
};

class CharacterTest : public PuppetPlay {
protected:
    static void Kill(const Character& character) { character.Object().GetComponent<HealthComponent>()->DieImmediate(); }
    // The chest of a standing character is higher than 1.1 above the ground, so anything below
    // that counts as lying.
    static bool Lies(const Character& character) { return Chest(character).Y < GroundY + 1.1F; }

    // The abdomen's fixed joint holds a rider to the seat. It stays on the body when the rider
    // leaves and is only switched off.
    static bool IsWelded(const Character& character) {
        return Body(character, BodyAbdomen).GetComponent<FixedJoint>()->IsEnabled();
    }

    Ref<TestSeat> Seat(Character& character, SeatKind kind, std::function<void()> onComplete = {}) {
        // The component has to be registered before the description below can name it.
        Registry().Add<TestSeat>();
        const auto seat = Make("position: [1, -7]\ncomponents: {TestSeat: {seatPoint: .}}")->GetComponent<TestSeat>();
        seat->SeatType = kind;
        character.OnGetInSeatPlace(seat, *seat, LookSide::Left, nullptr, std::move(onComplete));
        return seat;
    }
};

TEST_F(CharacterTest, GetsUpFromAnyTumble) {
    std::vector<Ref<Character>> men;
    // Ten men stand 1.9 apart from -12 to 5.1, far enough for each to tumble on his own.
    for (int i = 0; i < 10; ++i) men.push_back(DropMan(-12 + 1.9F * i, 1.04F));
    player.Wait(0.5);

    for (int i = 0; i < 10; ++i) {
        men[i]->RotateInDirection(i % 2 == 0 ? 1 : -1);
        Standing(*men[i]).SetState(StandingState::Fall);
        // Runs from -6.75 for the first to 6.75 for the last and is never 0, so that both
        // directions and slow and fast tumbles are covered.
        const float spin = 1.5F * (i - 4.5F);
        for (const Ref<CharacterBone>& bone : men[i]->Bones()) {
            const Vec2 arm = bone->Object().Position() - Chest(*men[i]);
            // A speed at right angles to the arm and in proportion to its length turns the whole
            // body about the chest without pulling the joints apart. The 7 upwards throws it into
            // the air as well.
            bone->RigidBody2D()->SetVelocity(arm.Perpendicular() * spin + Vec2{0, 7});
        }
    }
    player.Wait(12);

    for (const Ref<Character>& man : men) {
        EXPECT_TRUE(Stands(*man));
        EXPECT_TRUE(IsIntact(*man));
    }
}

TEST_F(CharacterTest, LimpKneesBendOnlyBackwardsFacingEitherWay) {
    for (const float side : {1.0F, -1.0F}) {
        const Ref<Character> man = StandMan(side * 4);
        man->RotateInDirection(side);
        Standing(*man).MakeDoll();
        for (int step = 0; step < 30; ++step) {
            // Set anew before each frame, so the knee is pushed forwards against its limit all the
            // time and cannot swing back in between.
            Body(*man, FrontLegDown).GetComponent<RigidBody>()->SetAngularVelocity(side * 300);
            player.RunFrames(1);
            // Multiplying by the side mirrors the angle for a man who faces left, so one limit of
            // 8 degrees serves both.
            EXPECT_LT(side * DeltaAngle(Body(*man, FrontLegUp).Angle(), Body(*man, FrontLegDown).Angle()), 8);
        }
    }
}

TEST_F(CharacterTest, AStunFloorsItForTheFirstDurationAndLeavesItsReachAsItWas) {
    const Ref<Character> man = StandMan();
    // The stun comes in the middle of a jump, when the puppet is off the ground.
    man->Jump();
    player.Wait(0.2);
    man->DisableStandingSystemTemporary(3);
    // The second stun must not lengthen the first. If its 30 seconds counted, the man would still
    // be down at the check 5.9 seconds after the stun.
    man->DisableStandingSystemTemporary(30);

    player.Wait(2.9);
    EXPECT_EQ(Standing(*man).State(), StandingState::Fall);
    player.Wait(3);
    EXPECT_TRUE(Stands(*man));

    // Lifted by 2, he must lose the ground within a frame. If the stun had left the puppet with a
    // longer reach, he would still count as standing.
    man->Object().SetPosition(man->Object().Position() + Vec2{0, 2});
    player.RunFrames(1);
    EXPECT_EQ(Standing(*man).State(), StandingState::Fall);
}

TEST_F(CharacterTest, ACrouchMovesBothDistancesFromTheDesignersAndBack) {
    const Ref<Character> man = StandMan();
    PuppetMaster2D& puppet = *man->PuppetMaster();
    const float fromGround = puppet.DistanceFromGround();
    const float toUp = puppet.DistanceToUp();
    // The full crouch is measured first, and the loop expects shares of it, so the test does not
    // depend on the configured distance. The assertion after it rules out a crouch of nearly
    // nothing, with which any share would pass.
    puppet.SetDownOffset(-1);
    const float groundOffset = puppet.DistanceFromGround() - fromGround;
    ASSERT_GT(std::abs(groundOffset), 0.1F);

    // The share is not the percentage: -0.3 already gives 0.6 of the way. If the full offset were
    // -0.5, it would move both distances by -0.3. The value comes once from standing and once from
    // the full crouch, so an offset that added up from call to call would fail.
    for (const auto& [percent, share] : {std::pair{-0.3F, 0.6F}, {-1.0F, 1.0F}, {-0.3F, 0.6F}, {0.0F, 0.0F}}) {
        SCOPED_TRACE(percent);
        puppet.SetDownOffset(percent);
        EXPECT_NEAR(puppet.DistanceFromGround(), fromGround + share * groundOffset, 1e-5F);
        EXPECT_NEAR(puppet.DistanceToUp(), toUp + share * groundOffset, 1e-5F);
    }
}

TEST_F(CharacterTest, AJumpThatIsGrabbedNeverLands) {
    const Ref<Character> man = StandMan();
    const Ref<CharacterAnimator> animator = man->Object().GetComponent<CharacterAnimator>();
    man->Jump();
    player.Wait(0.2);
    // Grabbed 0.2 seconds into the jump, before it could land.
    ASSERT_TRUE(man->Bones().front()->TryBeginDrag({}));

    player.Wait(1);
    // By now an ordinary jump would long have landed. The grab keeps the puppet a doll, and the
    // animator stays in the jump until the man is dropped.
    EXPECT_EQ(Standing(*man).State(), StandingState::Doll);
    EXPECT_EQ(animator->CurrentState, CharacterAnimationState::JumpStart);

    man->OnDrop();
    player.Wait(3);
    EXPECT_TRUE(Stands(*man));
}

TEST_F(CharacterTest, ASlowJumpLandsOnRealTimeWhileItsPushRunsSlowerStill) {
    // Real seconds after the jump input until the character can walk again and until the puppet lands. Slow motion
    // slows the push once more, so that a slow jump is still rising when it lands.
    const struct {
        // Lands times Scale is 0.5 in each row, so the landing comes after half a second of slowed
        // time: 2 real seconds at 0.25. Walking comes back after half a real second at any scale.
        float Scale, Walks, Lands;
        bool RisesToTheEnd;
    } cases[] = {{1, 0.5F, 0.5F, false}, {0.5F, 0.5F, 1, true}, {0.25F, 0.5F, 2, true}};
    for (const auto& jump : cases) {
        const Ref<Character> man = StandMan();
        man->SetUnderPlayerControll(true);
        player.Wait(1);
        Time().SetScale(jump.Scale);
        const double start = Time().RealNow();
        man->Jump();
        ASSERT_FALSE(man->CanInteract());
        // The value -1 means not yet, so each moment is noted only the first time it comes.
        double walks = -1;
        double lands = -1;
        bool rose = false;
        std::vector<std::pair<double, float>> heights;
        // Gives up after 3 real seconds, one more than the slowest landing needs. Both values may
        // then still be -1, and the comparisons below fail.
        while (Time().RealNow() - start < 3 && lands < 0) {
            player.RunFrames(1);
            const double now = Time().RealNow() - start;
            if (walks < 0 && man->CanInteract()) walks = now;
            heights.emplace_back(now, Chest(*man).Y);
            // The end of the jump counts only once it has been seen to run, as in the first frames
            // the puppet may not have begun it yet.
            if (man->PuppetMaster()->InJump()) {
                rose = true;
            } else if (rose) {
                lands = now;
            }
        }
        EXPECT_NEAR(walks, jump.Walks, 0.05) << "at " << jump.Scale;
        EXPECT_NEAR(lands, jump.Lands, 0.05) << "at " << jump.Scale;
        // The first height recorded within the last 0.2 seconds before landing. Comparing it with
        // the final one shows whether the chest was still going up.
        const auto before =
            std::ranges::find_if(heights, [&](const auto& height) { return height.first > lands - 0.2; });
        ASSERT_NE(before, heights.end());
        EXPECT_EQ(heights.back().second - before->second > 0.05F, jump.RisesToTheEnd) << "at " << jump.Scale;
        // Back to normal speed before the next man is made, or he would settle in slow motion and
        // start from a different state.
        Time().SetScale(1);
        Destroy(man->Object());
        player.Wait(0.5);
    }
}

TEST_F(CharacterTest, DeathIsFinalAndComesOnce) {
    const Ref<Character> man = StandMan();
    man->Object().GetComponent<CharacterPresenter>()->Construct(*man->GameComponets());
    man->SetUnderPlayerControll(true);
    int deaths = 0;
    man->OnDie().Subscribe(&*man, [&] { ++deaths; });

    Kill(*man);
    // A bone that breaks after death could report the death again, and the count at the end shows
    // that it does not.
    man->Bones().back()->OnBroke();
    // A corpse may still be dragged about, but dropping it must not bring it back to its feet as
    // it does a living man.
    EXPECT_TRUE(man->Bones().front()->TryBeginDrag({}));
    man->OnDrop();
    EXPECT_FALSE(man->CanInteract()) << "a dropped corpse can be steered";
    // From here on come the other calls that could revive him: letting go of an anchor, walking
    // and jumping.
    man->PuppetMaster()->RemoveAnchor(0.1F);
    man->InputMovement({1, 0});
    man->Jump();
    player.Wait(3);

    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(man->CanInteract());
    EXPECT_EQ(Standing(*man).State(), StandingState::Dead);
    EXPECT_TRUE(Lies(*man));
}

TEST_F(CharacterTest, ACorpseStaysDeadWhenItsSeatLetsGoOfIt) {
    for (const SeatKind kind : {SeatKind::Vehicle, SeatKind::Chair, SeatKind::Press}) {
        const Ref<Character> man = DropMan(0, 1.04F);
        man->SetUnderPlayerControll(true);
        Seat(*man, kind);
        // Time for the man to get seated, so that he dies as a rider and not on his way to the
        // seat.
        player.Wait(0.7);
        Kill(*man);
        EXPECT_FALSE(man->CanInteract());
        // The release comes after the death, and neither it nor the removal of the anchor may set
        // the body standing again.
        man->OnGetOutSeatPlace();
        man->PuppetMaster()->RemoveAnchor(0.1F);
        player.Wait(2);

        EXPECT_FALSE(man->CanInteract());
        EXPECT_EQ(Standing(*man).State(), StandingState::Dead);
        EXPECT_TRUE(Lies(*man));
        Destroy(man->Object());
    }
}

TEST_F(CharacterTest, StaysWeightlessUntilTheLastStairIsLeftOrItDies) {
    const Ref<Character> man = StandMan();
    const Ref<StairsHasher> hasher = man->Object().GetComponent<StairsHasher>();
    const Ref<Stair> first = CreateObject("First")->AddComponent<Stair>();
    const Ref<Stair> second = CreateObject("Second")->AddComponent<Stair>();

    hasher->AddStair(first);
    hasher->AddStair(second);
    // The first stair is left while the second still holds, so the man has to stay weightless and
    // go on climbing.
    hasher->RemoveStair(first);
    man->InputMovement({0, 1});
    player.Wait(1);
    // Without input he must hang where he is. With his weight back he would fall in this second
    // and fail the check of the height.
    man->InputMovement({});
    player.Wait(1);
    EXPECT_GT(Chest(*man).Y, GroundY + 4);

    Kill(*man);
    player.Wait(2.5);
    EXPECT_TRUE(Lies(*man));
}

TEST_F(CharacterTest, OffTheStairsEveryBodyGoesOnAtUnitSpeed) {
    const Ref<Character> man = StandMan();
    const Ref<StairsHasher> hasher = man->Object().GetComponent<StairsHasher>();
    const Ref<Stair> stair = CreateObject("Stair")->AddComponent<Stair>();
    hasher->AddStair(stair);
    man->InputMovement({0, 1});
    player.Wait(0.5);

    hasher->RemoveStair(stair);
    // No frame is run since the stair was left, so the speeds are read as they were set, before
    // gravity and the joints change them.
    for (const Ref<CharacterBone>& bone : man->Bones()) {
        EXPECT_NEAR(bone->RigidBody2D()->Velocity().Length(), 1, 1e-3F) << bone->Object().Name();
    }
}

TEST_F(CharacterTest, RidesAVehicleUntilTheExitButton) {
    const Ref<Character> man = StandMan();
    const Ref<SortingGroup> sorting = man->Object().GetComponent<SortingGroup>();
    man->InputMovement({1, 0});
    int completions = 0;
    const Ref<TestSeat> seat = Seat(*man, SeatKind::Vehicle, [&] { ++completions; });
    // Given once he has been seated, so it must reach the seat as steering, while the walk begun
    // before must not be what the seat ends up with.
    man->InputMovement({-1, 0});
    // A stun would make a standing man fall, but a rider must stay in his pose and welded to the
    // seat.
    man->DisableStandingSystemTemporary(5);
    player.Wait(2);

    EXPECT_TRUE(IsNear(Body(*man, BodyDown).Position(), seat->Object().Position(), 0.2F));
    // The thigh is near level, as in the seated pose, with 10 degrees to spare for the physics.
    EXPECT_NEAR(Body(*man, FrontLegUp).Angle(), -82, 10);
    EXPECT_EQ(seat->Movement, (Vec2{-1, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsWelded(*man));
    EXPECT_EQ(sorting->SortingLayer(), SortingLayer::Named("Vehicle"));

    man->GameComponets()->ExitVehicleButton->OnClick();
    EXPECT_EQ(seat->Riders, 1) << "the button is for the one whom the player steers";
    man->SetUnderPlayerControll(true);
    man->GameComponets()->ExitVehicleButton->OnClick();
    // Pressed twice on purpose: a second exit would take Riders to -1.
    man->GameComponets()->ExitVehicleButton->OnClick();
    player.Wait(2);
    EXPECT_EQ(seat->Riders, 0);
    EXPECT_FALSE(IsWelded(*man));
    EXPECT_EQ(sorting->SortingLayer(), SortingLayer::Named("Character"));
    EXPECT_TRUE(Stands(*man));
    EXPECT_TRUE(IsIntact(*man));
}

TEST_F(CharacterTest, EveryOtherWayOutOfASeatFreesItToo) {
    const auto grab = [](Character& man) { man.Bones().front()->TryBeginDrag({}); };
    const auto remove = [](Character& man) { Destroy(man.Object()); };
    for (const SeatKind kind : {SeatKind::Vehicle, SeatKind::Chair, SeatKind::Press}) {
        // The first entry names its type because the list takes its element type from it, and the
        // two lambdas are turned into the same.
        for (const std::function<void(Character&)>& leave : {std::function<void(Character&)>(Kill), {grab}, {remove}}) {
            const Ref<Character> man = DropMan(0, 1.04F);
            const Ref<TestSeat> seat = Seat(*man, kind);
            player.Wait(0.7);
            ASSERT_EQ(seat->Riders, 1);

            leave(*man);
            player.Wait(1.5);
            EXPECT_EQ(seat->Riders, 0);
            // When the man himself was removed, his Ref is empty by now. The seat has been
            // checked, and there is no puppet left to look at.
            if (!man) continue;
            EXPECT_FALSE(IsWelded(*man));
            EXPECT_EQ(man->PuppetMaster()->PinWeight(), 0);
            Destroy(man->Object());
        }
    }
}

TEST_F(CharacterTest, SlowMotionReachesThePoseAtOnceAndFrostWithTheNextAnimation) {
    const Ref<Character> man = StandMan();
    const Ref<CharacterAnimator> animator = man->Object().GetComponent<CharacterAnimator>();
    const Ref<Animator> pose = man->Object().Find("Pose")->GetComponent<Animator>();

    // The result is above 0 for a jump start, which goes over into jump-fly by itself, and 0 for
    // SlowStay below.
    EXPECT_GT(animator->SetAnimation(CharacterAnimationState::JumpStart), 0);
    player.Wait(0.3);
    EXPECT_TRUE(pose->IsPlaying("jump-fly"));

    animator->SetAnimation(CharacterAnimationState::Movement);
    Time().SetScale(0.5F);
    animator->OnSpeedChanged(0.1F);
    player.Wait(1);
    // One second at half speed gives 0.5. The speed of 0.1 is not in force yet, for with it only
    // 0.05 would have passed.
    EXPECT_NEAR(pose->Current()->Time(), 0.5F, 0.02F);

    EXPECT_EQ(animator->SetAnimation(CharacterAnimationState::SlowStay), 0);
    player.Wait(1);
    // The new state goes on with the same track from 0.5, now at both speeds: 0.5 + 1 * 0.5 * 0.1
    // = 0.55.
    EXPECT_NEAR(pose->Current()->Time(), 0.55F, 0.02F);
}

TEST_F(CharacterTest, TheEndOfALevelStopsThePlayerAndTheirDeathIsReported) {
    const Ref<Character> man = StandMan();
    TakeControl(*man);
    SignalBus& bus = *man->GameComponets()->SignalBus;
    int deaths = 0;
    bus.PlayerDied.Subscribe(&bus, [&] { ++deaths; });

    bus.OnWin();
    // The key is held for a whole second after the win and must not move him from where he
    // started.
    player.HoldKey(Key::D, 1);
    EXPECT_NEAR(Chest(*man).X, 0, 0.1F);

    Kill(*man);
    // Reported also after the level has ended, and once only.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(man->UnderPlayerControll());
    EXPECT_FALSE(man->CameraFollowPoint()->Find("Mark")->IsActive());
}

// Tests of single components that need no whole puppet. Targets and marks find each other only
// through the shared hasher, so both have to be constructed with it.
class CharacterPartsTest : public EngineTest {
protected:
    Ref<AIEnemyTarget> MakeTarget(float x, int priority) {
        const auto target = Make(fmt::format(R"(
position: [{}, 0]
components:
  AIEnemyTarget:
    rayCastFrom: .
    targetConfig: {{targetTransform: ., targetType: Character, priority: {}}}
    blockTriggerLayers: [Ground]
    aIAttackDistanceConfig: {{attackDistance: 8}})",
                                             x, priority))
                                ->GetComponent<AIEnemyTarget>();
        // The hasher has to be handed over before the casting starts, and the two frames after
        // that let a ray reach the mark.
        target->Construct(hasher);
        target->StartCast();
        player.RunFrames(2);
        return target;
    }

    AIEnemyHasher hasher;
};

TEST_F(CharacterPartsTest, AZombieFollowsTheFirstTargetInSightUntilABetterOneComes) {
    const auto mark = Make("components: {HealthComponent: {}, AIEnemyMark: {raycastEndPoint: ., healthComponent: .}}")
                          ->GetComponent<AIEnemyMark>();
    mark->Construct(hasher);
    Ref<GameObject> followed;
    mark->TargetChanged.Subscribe(&hasher, [&](const TargetConfig& target) { followed = target.TargetTransform; });

    // The highest priority of all, but 9 away with a reach of 8, so it is not taken.
    MakeTarget(9, 5);
    EXPECT_FALSE(followed);

    const Ref<AIEnemyTarget> first = MakeTarget(-7, 1);
    MakeTarget(-2, 1)->StopCast();
    // Neither a nearer target of the same priority that comes and goes nor a move far beyond the
    // reach takes the mark off its first target.
    first->Object().SetPosition({-100, 0});
    player.RunFrames(2);
    EXPECT_EQ(followed.Get(), &first->Object());

    const Ref<AIEnemyTarget> better = MakeTarget(5, 2);
    EXPECT_EQ(followed.Get(), &better->Object());

    // The wall stands at 2, between the mark at 0 and the target at 5, on the layer that blocks
    // sight. With the view cut the mark has no target, and it does not go back to the first one at
    // -100.
    const Ref<GameObject> wall = Make("position: [2, 0]\nlayer: Ground\ncomponents: {BoxCollider: {}}");
    player.RunFrames(2);
    EXPECT_FALSE(followed);

    Destroy(wall);
    player.RunFrames(3);
    ASSERT_TRUE(mark->HasTarget());
    // Takes effect within the call, without a frame in between, unlike losing sight behind the
    // wall.
    better->StopCast();
    EXPECT_FALSE(mark->HasTarget());
}

TEST_F(CharacterPartsTest, AnAnimatedCharacterStandsAgainAfterLyingStillAndIsNotDraggedWhenDead) {
    Make("position: [0, -1]\ncomponents: {BoxCollider: {size: [10, 1]}}");
    const auto character = Make(R"(
components:
  AnimatedCharacter: {data: {id: a, name: A, stayStateEnterDelay: 1}, cameraFollowPoint: .}
  RigidBody: {}
  BoxCollider: {}
  CharacterBone: {type: BodyUp, body: .})")
                               ->GetComponent<AnimatedCharacter>();
    character->Construct(Ref<CameraConverter>());
    CharacterBone& bone = *character->Bones().front();

    ASSERT_TRUE(bone.TryBeginDrag({}));
    bone.Drop();
    // The delay is set to 1 second, so the bone is still off at 0.9 and on again at 1.3.
    player.Wait(0.9);
    EXPECT_FALSE(bone.IsActive);
    player.Wait(0.4);
    EXPECT_TRUE(bone.IsActive);

    character->OnDead();
    // Unlike the puppet of a Character, whose corpse can be grabbed, this one refuses once it is
    // dead.
    EXPECT_FALSE(bone.TryBeginDrag({}));
}

TEST_F(CharacterPartsTest, ALegSensorIgnoresCharacters) {
    const auto leg =
        Make("components: {RigidBody: {type: Kinematic}, BoxCollider: {trigger: true}, LegGroundChecker: {}}")
            ->GetComponent<LegGroundChecker>();
    // It overlaps the sensor at the origin just as the ground below does, so the tag alone makes
    // the difference.
    Make("tag: Character\ncomponents: {BoxCollider: {}}");
    player.Wait(0.1);
    EXPECT_FALSE(leg->IsOnGround());

    const Ref<GameObject> ground = Make("components: {BoxCollider: {}}");
    player.Wait(0.1);
    EXPECT_TRUE(leg->IsOnGround());

    // Moved out of the sensor rather than destroyed, so the contact has to end by the overlap
    // ending.
    ground->SetPosition({5, 0});
    player.Wait(0.1);
    EXPECT_FALSE(leg->IsOnGround());
}

TEST_F(CharacterPartsTest, ASwipeKeepsItsDirectionAfterItEnds) {
    const auto swipe = Make("components: {SlideInput: {}}")->GetComponent<SlideInput>();
    player.Down({100, 300});
    // The swipe goes by (30, -40) on the screen, which is 50 long. Divided by that, and with y
    // turned to point up, it gives the (0.6, 0.8) expected below.
    player.Move({130, 260});
    EXPECT_TRUE(swipe->AnyInput());
    EXPECT_FALSE(swipe->InputEndedBoolEvent);

    player.Up();
    // The end of the swipe is noticed in the frame after the release, and the direction must
    // outlast it for whoever reads it then.
    player.RunFrames(1);
    EXPECT_FALSE(swipe->AnyInput());
    EXPECT_TRUE(swipe->InputEndedBoolEvent);
    EXPECT_TRUE(IsNear(swipe->NormalizedDirection(), {0.6F, 0.8F}));
}

}  // namespace
}  // namespace tarvelo::sandbox
