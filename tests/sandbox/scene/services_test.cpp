/*
 * Drives the sandbox's touch handling, spawning, pool, destruction queue, audio setup, state
 * machine, animations, random draws and look-ups through a simulated player. Tests that need a
 * running sandbox use SandboxServices, while those that build their own objects use SandboxCore. A
 * typical test places objects, moves time on with player.Wait or RunFrames, and then reads the
 * objects or the text they recorded. Errors that a test provokes on purpose are claimed from the
 * log with TakeError.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "sandbox/core/animation/d_animation.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/enumerable.h"
#include "sandbox/core/gameplay_sugar.h"
#include "sandbox/core/look_ups.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/scene/audio/audio_system.h"
#include "sandbox/scene/spawning/destruction_queue_handler.h"
#include "sandbox/scene/spawning/pool.h"
#include "support/sandbox_play.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;
using testing::ElementsAre;

namespace {

/// Writes down what the finger does to it.
class Touchable : public Component, public IDragAndDrop {
public:
    sandbox::DragAndDropAttribute Attribute = sandbox::DragAndDropAttribute::None;
    // The answer given to TryBeginDrag. With false the drag is refused, and neither a drop nor a
    // click follows.
    bool AcceptsDrag = true;
    // Calls in the order they came, each word with a trailing space, so comparing one string
    // checks both the calls and their order.
    std::string Heard;

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return Attribute; }
    void Click() override { Heard += "click "; }
    bool TryBeginDrag(Vec2 /*clickPoint*/) override {
        Heard += "begin ";
        return AcceptsDrag;
    }
    bool TryDrag() override { return true; }
    void Drop() override { Heard += "drop "; }
};

class Blocker : public Component, public ISpawnBlocker {};

template <class T>
Ref<T> PlaceInWorld(Vec2 position) {
    // The collider gives a touch something to hit. All objects made here share the name "Thing",
    // so tests tell them apart by the returned component.
    const Ref<GameObject> object = CreateObject("Thing");
    object->SetPosition(position);
    object->AddComponent<BoxCollider>();
    return object->AddComponent<T>();
}

}  // namespace

using SandboxServices = SandboxPlay;
using SandboxCore = EngineTest;

TEST_F(SandboxServices, AShortStillTouchClicksAndAMovingOneDrags) {
    // The limits lie between neighbouring cases: 6 pixels still click but 7.5 drag, and 0.1
    // seconds still click but 0.3 do not. A still touch that is held too long does nothing at all.
    // In the last case the thing refuses the drag, so "begin " is heard without a drop.
    const struct {
        float Pixels;
        double Seconds;
        bool AcceptsDrag;
        const char* Heard;
    } cases[] = {
        {6, 0.1, true, "click "}, {7.5F, 0.1, true, "begin drop "}, {0, 0.3, true, ""}, {20, 0.1, false, "begin "}};

    const Ref<Touchable> thing = PlaceInWorld<Touchable>({0, -5});
    const Vec2 at = player.ToScreen({0, -5});
    for (const auto& touch : cases) {
        // One object serves all cases, so what it heard in the previous one has to go first.
        thing->Heard.clear();
        thing->AcceptsDrag = touch.AcceptsDrag;
        player.Down(at);
        player.Move(at + Vec2{touch.Pixels, 0});
        player.Wait(touch.Seconds);
        player.Up();
        EXPECT_EQ(thing->Heard, touch.Heard) << touch.Pixels;
    }
}

TEST_F(SandboxServices, ATapClicksTheDraggableAndTheNearestOfTheClickOnly) {
    const auto draggable = PlaceInWorld<Touchable>({0, -5});
    const auto near = PlaceInWorld<Touchable>({0.1F, -5});
    const auto far = PlaceInWorld<Touchable>({0.4F, -5});
    // The draggable keeps the attribute None. The two click-only things compete with each other
    // but not with it, so the tap at x = 0 reaches the draggable and the one at 0.1, and passes
    // over the one at 0.4.
    near->Attribute = far->Attribute = DragAndDropAttribute::OnlyClick;

    TapWorld({0, -5});
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{draggable->Heard, near->Heard, far->Heard}), ElementsAre("click ", "click ", ""));
}

TEST_F(SandboxServices, AFullHandTouchesNothingAndSpawnsNothingInsideABlocker) {
    const auto thing = PlaceInWorld<Touchable>({0, -5});
    PlaceInWorld<Blocker>({3, -5});
    // Takes a crate in hand. From here a tap on the world tries to spawn instead of touching what
    // lies there.
    TapTile("Crate");

    // The refused spawn must not cost anything, so the balance checked below reflects just the
    // crate placed by the second tap.
    EXPECT_FALSE(TapWorld({3, -5}));
    EXPECT_TRUE(TapWorld({0, -5}));
    EXPECT_EQ(thing->Heard, "");
    EXPECT_EQ(Coins(), 195);
}

TEST_F(SandboxServices, ThePoolClearsByCategoryAndSparesExplosives) {
    Pool& pool = *Services().Pool;
    std::vector<Ref<GameObject>> things;
    // Keeps a Ref to the new object and hands out the object itself. The Ref tests false once its
    // object is destroyed, which is how `left` finds the survivors.
    const auto next = [&things](const char* name) -> GameObject& { return *things.emplace_back(CreateObject(name)); };
    const auto left = [&] {
        // A frame has to pass before the names are read, so that destructions already asked for
        // have taken effect.
        player.RunFrames(1);
        std::string names;
        for (const auto& thing : things) names += thing ? thing->Name() + " " : "";
        return names;
    };
    // Vehicles have room for three: adding "d" pushes out "a", the oldest, as the first
    // expectation shows.
    for (const char* car : {"a", "b", "c", "d"}) pool.AddVehicleObjectInPool(next(car));
    pool.AddItemInPool(next("axe"), ChooseType::Melee);
    pool.AddItemInPool(next("gun"), ChooseType::Range);
    pool.AddItemInPool(next("turret"), ChooseType::StaticWeapon);
    pool.AddExplosiveObjectInPool(next("mine"));
    EXPECT_EQ(left(), "b c d axe gun turret mine ");

    // Melee takes the axe and Vehicles takes b, c and d. Explosives takes nothing, although the
    // mine was added as an explosive, and ClearAll below spares it too.
    for (const ChooseType type : {ChooseType::Melee, ChooseType::Vehicles, ChooseType::Explosives}) {
        pool.ClearAllFromChoose(type);
    }
    EXPECT_EQ(left(), "gun turret mine ");
    pool.ClearAll();
    EXPECT_EQ(left(), "mine ");
}

TEST_F(SandboxServices, DestructionsAreSpreadOverRealTimeAndSurviveAFailure) {
    // At a quarter of normal speed the 0.4 real seconds waited below are just 0.1 seconds of game
    // time, so a queue that ran on the game clock would fall behind the expectations.
    Time().SetScale(0.25F);
    int done = 0;
    IDestructionQueueHandler& queue = *Services().DestructionQueueHandler;
    queue.AddEvent([&done] { ++done; });
    queue.AddEvent([] { throw std::runtime_error("shattered"); });
    queue.AddEvent([&done] { ++done; });
    // The first event runs inside AddEvent itself, and the others wait their turn.
    EXPECT_EQ(done, 1);

    player.Wait(0.25);
    // After 0.25 seconds the throwing event has had its turn and the third has not. Its exception
    // is logged and must not stop the queue, so by 0.4 seconds the third has run as well.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(TakeError("shattered"));
    player.Wait(0.15);
    EXPECT_EQ(done, 2);
}

TEST_F(SandboxCore, ASecondHandlerOfAChannelIsReportedAndEndsTheSearch) {
    // Gives BackgroundNoise the type Music, which another handler in the loaded content already
    // has.
    const auto audio = Make(R"(
        from: sandbox/scene/audio
        children: {BackgroundNoise: {components: {AudioHandler: {audioType: Music}}}})")
                           ->GetComponent<AudioSystem>();
    audio->Construct();
    EXPECT_TRUE(TakeError("Duplicate AudioHandler type of Music found, delete it"));

    AudioConfig click;
    click.SoundType = SoundType::UI;
    // Registration stopped at the duplicate, so no handler for UI is known and setting up a UI
    // sound reports that.
    audio->SetupAudio({&click, 1});
    EXPECT_TRUE(TakeError("Can`t find AudioHandler type of UI"));
}

TEST_F(SandboxCore, AStateIsExitedBeforeTheNextIsEntered) {
    struct Loud : State {
        std::string Heard;
        void Enter() override { Heard += "enter "; }
        void Exit() override { Heard += "exit "; }
        void Update() override { Heard += "update "; }
    } state;
    StateMachine machine;
    // Initialize enters the state. Changing to the state that is already current still exits and
    // enters it again. After the change to null there is no state left, so the second Forward
    // calls nothing and a single "update " is heard.
    machine.Initialize(state);
    machine.ChangeState(state);
    machine.Forward(&State::Update);
    machine.ChangeState(nullptr);
    machine.Forward(&State::Update);
    EXPECT_EQ(state.Heard, "enter exit enter update exit ");
}

TEST_F(SandboxCore, EachAnimationTakesItsTargetWhereItSays) {
    const struct {
        // Left open without its closing brace, because the loop below appends the shared duration
        // and ease before closing it.
        const char* Component;
        float (*Measure)(GameObject&);
        // The values expected after half a second and after the animation has ended. With isFrom
        // the scale starts at 3 and returns to 1. The angle must reach 400 and not wrap to 40. The
        // jump is at its height of 2 halfway and lands at 0. The punch is still waiting out its
        // 0.6 second delay at the first check.
        float Halfway;
        float End;
    } cases[] = {
        {"ScaleAnimation: {to: 3", [](GameObject& it) { return it.Scale().X; }, 2, 3},
        {"ScaleAnimation: {to: 3, isFrom: true", [](GameObject& it) { return it.Scale().X; }, 2, 1},
        {"RotateAnimation: {to: 400", [](GameObject& it) { return it.Angle(); }, 200, 400},
        {"MovementAnimation: {to: 4, axis: Y", [](GameObject& it) { return it.Position().Y; }, 2, 4},
        {"MovementAnimation: {to: 2, isHalf: true, isRelative: true", [](GameObject& it) { return it.Position().X; },
         -1, 2},
        {"JumpAnimation: {endPoint: [4, 0], power: 2", [](GameObject& it) { return it.Position().Y; }, 2, 0},
        {"FadeAnimation: {to: 0", [](GameObject& it) { return it.GetComponent<CanvasGroup>()->Alpha(); }, 0.5F, 0},
        {"PunchAnimation: {to: 1, startDelay: 0.6", [](GameObject& it) { return it.Scale().X; }, 1, 1},
    };
    for (const auto& [component, measure, halfway, end] : cases) {
        const auto object =
            Make(fmt::format("components: {{CanvasGroup: {{}}, {}, duration: 1, ease: Linear}}}}", component));
        player.Wait(0.5);
        // The tolerance is five percent of the value, so 200 degrees may be off by 10. The
        // absolute value is needed for the case that expects -1, since a tolerance cannot be
        // negative.
        EXPECT_NEAR(measure(*object), halfway, 0.05 * std::abs(halfway)) << component;
        player.Wait(2);
        EXPECT_NEAR(measure(*object), end, 0.001) << component;
    }
}

TEST_F(SandboxCore, ALoopSwingsBackAndThenHandsOnToItsChain) {
    // Each loop is one swing of 0.5 seconds, so the scale reads 2, 1, 2 and would be back at 1
    // after two seconds. Next has playMode PlayByScript and stays where it is until Pulse's
    // onComplete starts it.
    const Ref<GameObject> top = Make(R"(
        children:
          Pulse: {components: {ScaleAnimation: {to: 2, duration: 0.5, loops: 4, destroyOnFinish: true, onComplete: [/Next]}}}
          Next: {components: {MovementAnimation: {to: 5, duration: 0.2, playMode: PlayByScript}}})");
    const Ref<GameObject> pulse = top->Find("Pulse");
    for (const float scale : {2, 1, 2}) {
        player.Wait(0.5);
        EXPECT_NEAR(pulse->Scale().X, scale, 0.05);
    }
    // 1.5 seconds in, the fourth swing is still to come, so the chained animation must not have
    // begun.
    EXPECT_EQ(top->Find("Next")->Position().X, 0);

    // Covers the last swing of 0.5 seconds and Next's 0.2 seconds with time to spare.
    player.Wait(1.3);
    EXPECT_FALSE(pulse);
    EXPECT_EQ(top->Find("Next")->Position().X, 5);
}

TEST_F(SandboxCore, RandomDrawsHaveTheirOdds) {
    constexpr int Draws = 6000;
    std::array<int, 3> numbers{};
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < Draws; ++i) {
        // Both bounds can be drawn, but each has half the odds of the number between them: about
        // 1500, 3000 and 1500 of the 6000 draws. A number outside 0 to 2 would make at() throw.
        ++numbers.at(DMath::Random(0, 2));
        ++orders[EnumerableSugar::Shuffle<int>({1, 2, 3})];
    }
    EXPECT_NEAR(numbers[0], Draws / 4, 150);
    EXPECT_NEAR(numbers[1], Draws / 2, 150);
    EXPECT_EQ(orders.size(), 6U);
    // Each of the six orders is due about 1000 times. The margin of 120 is roughly four standard
    // deviations, so an even shuffle very rarely fails.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, Draws / 6, 120);
}

TEST_F(SandboxCore, LookUpsSayWhatIsMissing) {
    using namespace GameplaySugar;
    const Ref<GameObject> lamp = CreateObject("Lamp");
    // Lamp itself has no Touchable. The component sits on its child, so looking down from the lamp
    // finds it and looking up does not.
    const Ref<GameObject> bulb = CreateObject("Bulb", lamp);
    const Ref<Touchable> touchable = bulb->AddComponent<Touchable>();

    EXPECT_EQ(ChildrenGet<Touchable>(*lamp, CanBeNull::No), touchable);
    EXPECT_EQ(GameplaySugar::Find<Touchable>(*lamp), touchable);
    EXPECT_FALSE(ParentGet<Touchable>(*lamp));
    // With CanBeNull::No a missing component throws. Without it the result is simply empty, and
    // Important below turns that into a logged error while still returning the empty result.
    EXPECT_THAT([&] { Get<Pool>(*lamp, CanBeNull::No); },
                testing::ThrowsMessage<std::runtime_error>("Single NOT found Pool for Lamp!"));
    EXPECT_THROW(On(nullptr, 0, CanBeNull::No), std::invalid_argument);

    EXPECT_FALSE(Important(Get<Pool>(*lamp), lamp));
    EXPECT_TRUE(TakeError("Pool not found for Lamp!"));

    int found = 0;
    const auto count = [&](Touchable& /*touchable*/) { ++found; };
    IfCanGet<Touchable>(*lamp, count);
    IfCanChildrenGet<Touchable>(*lamp, count);
    IfCanFind<Touchable>(count);
    // The lamp has no Touchable of its own, so the first call skips the callback and the other two
    // run it.
    EXPECT_EQ(found, 2);
}

TEST_F(SandboxCore, DelayedSwitchingGoesByRealTimeAndEndsWithItsTarget) {
    // With the game clock stopped, the delays can end only if they run on real time.
    Time().SetScale(0);
    const Ref<GameObject> lamp = CreateObject("Lamp");
    const Ref<GameObject> doomed = CreateObject("Doomed");
    GameplaySugar::Reactivate(lamp, 0.5F);
    GameplaySugar::Off(doomed, 0.5F);
    // The target goes before its 0.5 seconds are over, so the waits below pass the moment at which
    // Off would have acted on a destroyed object.
    Destroy(doomed);
    player.Wait(0.4);
    EXPECT_FALSE(lamp->IsActive());
    player.Wait(0.2);
    EXPECT_TRUE(lamp->IsActive());
}

}  // namespace tarvelo
