/*
 * Tests how long things live in the engine: components, references, subscriptions, routines and
 * timers, and also what happens to a pose when the parent changes. A probe component records its
 * callbacks in a diary and runs a function from the test at each update, so that a test can act
 * from inside a running frame; events and routines are interrupted from inside as well. Destroy
 * works later, while DestroyImmediate works at once, and some expectations rest on that
 * difference.
 */
#include "engine/content/template.h"
#include "engine/core/application.h"
#include "engine/core/scheduler.h"
#include "support/engine_test.h"

namespace tarvelo::engine {
namespace {

/// Writes its callbacks into a diary, and runs whatever the test gives it.
class Probe : public Component {
public:
    Event<int> Raised;
    std::string* Diary = nullptr;
    std::function<void()> EachFrame;

    // Counts 1 at the start, 2 after a second and 3 a frame later. The given function is called
    // between the pause and the second count, so a test can end the routine from within.
    Routine Count(int* steps, std::function<void()> between) {
        ++*steps;
        co_await Pause();
        between();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }

private:
    Routine Pause() { co_await Seconds(1); }

    void Write(const char* word) const {
        if (Diary != nullptr) *Diary += word;
    }
    void OnCreate() override { Write("create "); }
    void OnEnable() override { Write("enable "); }
    void OnStart() override { Write("start "); }
    void OnUpdate() override {
        Write("update ");
        if (EachFrame) EachFrame();
    }
    void OnDisable() override { Write("disable "); }
    void OnDestroy() override { Write("destroy "); }
};

class LifetimeTest : public EngineTest {
protected:
    static Ref<Probe> NewProbe() { return CreateObject("Probe")->AddComponent<Probe>(); }
};

TEST_F(LifetimeTest, CallbacksComeInOrderAndFollowTheParent) {
    std::string diary;
    const auto parent = CreateObject("Parent");
    parent->SetActive(false);
    const auto probe = CreateObject("Child", parent)->AddComponent<Probe>();
    probe->Diary = &diary;
    player.RunFrames(1);
    EXPECT_EQ(diary, "");

    parent->SetActive(true);
    player.RunFrames(1);
    probe->SetEnabled(false);
    player.RunFrames(1);
    probe->SetEnabled(true);
    // Start is not repeated on the second enabling, and Destroy leaves the probe one more update
    // before it goes.
    Destroy(parent);
    EXPECT_TRUE(probe);
    player.RunFrames(2);

    EXPECT_EQ(diary, "create enable start update disable enable update disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(ClassOf<Probe>().Has(Hook::LateUpdate));
}

TEST_F(LifetimeTest, AnEmptyReferenceLogsOneErrorAndTheGameGoesOn) {
    const auto victim = NewProbe();
    const auto user = NewProbe();
    int frames = 0;
    user->EachFrame = [&] {
        // Counted before the empty reference is used, so 2 shows that the failed update did not
        // stop the next one.
        if (++frames == 1) victim->SetEnabled(false);
    };
    DestroyImmediate(victim->Object());
    player.RunFrames(2);

    EXPECT_TRUE(TakeError("Probe (Probe): used a reference"));
    EXPECT_EQ(frames, 2);
}

TEST_F(LifetimeTest, SubscribersMayChangeEverythingDuringARaise) {
    const auto source = NewProbe();
    const auto first = NewProbe();
    const auto second = NewProbe();
    std::string heard;
    source->Raised.Subscribe(first.Get(), [&](int number) {
        heard += std::to_string(number);
        if (number == 2) return DestroyImmediate(source->Object());
        DestroyImmediate(second->Object());
        // Subscribed during a raise, so it has to wait for the next; that one destroys its owner
        // first, and it is never heard.
        source->Raised.Subscribe(source.Get(), [&] { heard += "late"; });
    });
    source->Raised.Subscribe(second.Get(), [&] { heard += "gone"; });

    source->Raised(1);
    source->Raised(2);
    player.RunFrames(1);
    EXPECT_EQ(heard, "12");
}

TEST_F(LifetimeTest, ARoutineEndsWithItsHostEvenFromInside) {
    // The numbers are the steps reached. Disabling the component lets the routine go on to 3; the
    // last three end it, but the step under way still runs to its next co_await and counts 2.
    const std::pair<std::function<void(Probe&)>, int> cases[] = {
        {[](Probe&) {}, 3},
        {[](Probe& probe) { probe.SetEnabled(false); }, 3},
        {[](Probe& probe) { probe.Object().SetActive(false); }, 2},
        {[](Probe& probe) { probe.StopAllCoroutines(); }, 2},
        {[](Probe& probe) { DestroyImmediate(probe.Object()); }, 2},
    };
    for (const auto& [interrupt, expected] : cases) {
        const auto probe = NewProbe();
        int steps = 0;
        const auto running = probe->StartCoroutine(probe->Count(&steps, std::bind(interrupt, std::ref(*probe))));
        // At 60 frames a second, 59 frames stop short of the one-second pause, and two more carry
        // the routine past it and through the next frame.
        player.RunFrames(59);
        EXPECT_EQ(steps, 1);
        player.RunFrames(2);
        EXPECT_EQ(steps, expected);
        EXPECT_FALSE(running);
    }
}

TEST_F(LifetimeTest, ARoutineOnAnotherHostEndsWithItsOwnObject) {
    const auto host = NewProbe();
    const auto owner = NewProbe();
    int steps = 0;
    host->StartCoroutine(owner->Count(&steps, [] {}));
    Destroy(owner->Object());
    player.Wait(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(LifetimeTest, GameTimeIsScaledAndStandsStillWhileSuspended) {
    const auto probe = NewProbe();
    const auto overlay = NewProbe();
    int calls = 0;
    int overlayFrames = 0;
    probe->InvokeRepeating(1, 1, [&] { ++calls; });
    Time().SetScale(0.5F);
    player.Wait(4);
    // Four seconds at half speed are two of game time, so the repeats at 1 and 2 have come.
    EXPECT_EQ(calls, 2);

    probe->EachFrame = [] { ADD_FAILURE() << "updated while suspended"; };
    overlay->EachFrame = [&] { ++overlayFrames; };
    App().Suspend(overlay->Object());
    player.Wait(4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(overlayFrames, 240);
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseUnderAMirror) {
    const auto parent = Make("{position: [3, 1], angle: 90, scale: [-2, 2]}");
    const auto child = Make("{position: [1, 2], angle: 30, halfTurn: AboutY}");
    const Vec2 tip = child->ToWorld({1, 0.5F});

    child->SetParent(parent);
    EXPECT_TRUE(IsNear(child->ToWorld({1, 0.5F}), tip));
    parent->SetLocalScale({2, 2});
    // The parent's X axis points along the world's Y after its quarter turn, so undoing the mirror
    // turns the point over about the parent's height of 1: y becomes 2 - y.
    EXPECT_TRUE(IsNear(child->ToWorld({1, 0.5F}), {tip.X, 2 - tip.Y}));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
    EXPECT_THROW(child->SetPosition({NAN, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace tarvelo::engine
