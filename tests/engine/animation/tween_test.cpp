/*
 * Checks easing functions and curves at fixed inputs, and tweens by moving a box over simulated
 * time. Callbacks append to one string, which shows what ran, in which order and how often. The
 * fixture is itself the tracked owner that it hands to Tweens, so its tweens are bound to its own
 * life.
 */
#include "engine/animation/tweener.h"
#include "engine/animation/tweens.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

class Tweening : public EngineTest, public Tracked {
protected:
    float X() const { return box->Position().X; }

    Ref<GameObject> box = CreateObject("Box");
    std::string calls;
};

TEST(Curves, EasesRunFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(member.Value), static_cast<float>(i) / 1000);
            // The exchange hands back the previous value while storing the new one, so neighbours
            // are compared. The first is compared with 0, which checks the start as well.
            ASSERT_NEAR(value, std::exchange(last, value), 0.03F) << member.Name << " at " << i;
        }
        EXPECT_EQ(last, 1) << member.Name;
    }
}

TEST(Curves, PassThroughTheirKeysAndStayBetweenThem) {
    const Curve curve({{0, 0}, {0.1F, 1}, {0.9F, 1}, {1, 0.5F}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4F), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5F);
    // A quarter of the way between the two keys, and so a quarter of the way from 2 to 4.
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {2, 4}}).Evaluate(0.5F), 2.5F);
}

TEST_F(Tweening, ReadsItsStartWhenTheDelayIsOver) {
    const Ref<Tween> tween =
        Tweens(this).MoveX(box, 10, 1).Eased(Ease::Linear).Delay(1).OnComplete([&] { calls += "x"; });
    player.Wait(0.5F);
    box->SetPosition({6, 0});
    player.Wait(1);
    // At 1.5 seconds the move from 6 to 10 is half done. Had the start been read at creation, the
    // box would be near 5, halfway from 0 to 10.
    EXPECT_NEAR(X(), 8, 0.1F);

    player.Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "x");
    EXPECT_FALSE(tween);
    // The reference is empty by now, and Kill has to accept that.
    Tweens(this).Kill(tween);
}

TEST_F(Tweening, Loops) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 1.0F}, {LoopType::BackAndForth, 3.0F}, {LoopType::Incremental, 5.0F}}) {
        box->SetPosition({});
        Tweens(this).MoveX(box, 4, 1).Eased(Ease::Linear).Loop(type);
        player.Wait(1.25F);
        // At 1.25 seconds the second pass is a quarter done: Restart is at 1 again, BackAndForth
        // has come back from 4 to 3, and Incremental has gone on from 4 to 5.
        EXPECT_NEAR(X(), expected, 0.1F);
        // Otherwise this loop would go on moving the box during the next case.
        Tweens(this).KillOn(box);
    }
}

TEST_F(Tweening, NoDurationTakesEffectAtOnceUnlessItIsPutOff) {
    Tweens(this).MoveX(box, 2, 0);
    Tweens(this).MoveX(box, 1, 0).Relative();
    Tweens(this).MoveX(box, 9, 0).Delay(1);
    Tweens(this).DelayedCall(0, [&] { calls += "x"; });
    // The first move sets 2 and the relative one adds 1, both at once. The delayed call still
    // waits for an update, even with a delay of 0.
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, "");

    box->SetPosition({5, 0});
    player.Wait(0.1F);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(calls, "x");
}

TEST_F(Tweening, EndsWithItsOwnerOrItsTargetEvenFromInside) {
    auto owner = std::make_unique<Tracked>();
    Tweens(*owner).DelayedCall(0.2F, [&] { calls += "owner"; });
    Tweens(this).Scale(box, 2, 1).OnComplete([&] { calls += "target"; });
    Tweens(this).Sequence().ThenCall([&] { DestroyImmediate(box); }).Then(Tweens(this).MoveX(box, 1, 0));
    // The delayed call, the scaling and the sequence count; the move inside the sequence does not
    // count on its own.
    EXPECT_EQ(AllTweens().Count(), 3);

    owner.reset();
    // Long enough for both callbacks to have come due, had the owner and the box lived on.
    player.Wait(2);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(AllTweens().Count(), 0);
}

TEST_F(Tweening, ASequencePlaysInOrderLoopsAndCompletes) {
    const TweenFactory tweens = Tweens(this);
    tweens.Sequence()
        .Then(tweens.MoveX(box, 4, 1).Eased(Ease::Linear))
        .With(tweens.Scale(box, 2, 0.5F))
        .ThenCall([&] { calls += "a"; })
        .Then(tweens.MoveX(box, 2, 1).Eased(Ease::Linear))
        .Loop(LoopType::Restart, 2)
        .OnComplete([&] { calls += "z"; });

    player.Wait(1.5F);
    // A pass takes two seconds: up to 4, the call, then back to 2. So 1.5 seconds gives 3, and
    // 2.25 is a quarter into the second pass, which starts from 0 again and gives 1.
    EXPECT_NEAR(X(), 3, 0.1F);
    EXPECT_EQ(box->LocalScale().X, 2);
    player.Wait(0.75F);
    EXPECT_NEAR(X(), 1, 0.1F);

    // Jumps to the end of the last pass, which still runs the second "a" on the way and then the
    // completion.
    tweens.CompleteOn(box);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(calls, "aaz");
}

TEST_F(Tweening, AReusableOnePlaysBackwardsAndAgain) {
    const Ref<Tween> tween = Tweens(this).MoveX(box, 4, 0.5F).Reusable().OnComplete([&] { calls += "x"; });
    player.Wait(1);
    tween->PlayBackwards();
    player.Wait(1);
    EXPECT_EQ(X(), 0);

    tween->Restart();
    player.Wait(1);
    EXPECT_EQ(X(), 4);
    // Only the two forward runs complete; the run backwards adds no "x".
    EXPECT_EQ(calls, "xx");
}

TEST_F(Tweening, OnlyDelayedCallsIgnoreTheTimeScale) {
    Time().SetScale(0);
    Tweens(this).MoveX(box, 4, 0.5F);
    Tweens(this).DelayedCall(0.5F, [&] { calls += "x"; });
    player.Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, "x");
}

TEST_F(Tweening, PunchesAndOverlappingShakesEndWhereTheyBegan) {
    Tweens(this).PunchScale(box, 0.5F, 0.6F);
    Tweens(this).ShakePosition(box, 1, {.Strength = {1, 1}});
    player.Wait(0.2F);
    EXPECT_NEAR(box->LocalScale().X, 1.5F, 0.02F);
    EXPECT_NEAR(box->Position().Length(), 1, 0.2F);

    // Starts while the first shake still holds the box off its place. If it took that displaced
    // position for its origin, the box would not come back to zero.
    Tweens(this).ShakePosition(box, 1, {.Strength = {1, 0}});
    player.Wait(2);
    EXPECT_TRUE(IsNear(box->Position(), {}));
    EXPECT_EQ(box->LocalScale().X, 1);
}

}  // namespace
}  // namespace tarvelo::engine
