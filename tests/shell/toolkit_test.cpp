/*
 * Exercises the shell's toolkit, input, layout and sound classes on small scenes that are mostly
 * written inline as YAML. Tests act through player, which supplies touches, wheel steps, window
 * sizes and the passing of time, and then read the state of the components. The two larger
 * fixtures, for scrolling and for sounds, build their scene in a member initializer, look
 * components up in the members declared after it, and wire everything in the constructor body. The
 * order of those members therefore matters.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "shell/input/input_root.h"
#include "shell/input/ray_caster.h"
#include "shell/layout/ratio_handler.h"
#include "shell/progress/session_progress_service.h"
#include "shell/screens/screen.h"
#include "shell/sound/global_audio.h"
#include "shell/sound/state_audio_player.h"
#include "shell/toolkit/extentions_canvases.h"
#include "shell/toolkit/objects_pool.h"
#include "shell/toolkit/ragdoll_service.h"
#include "shell/toolkit/scene_physics.h"
#include "shell/toolkit/timer.h"
#include "support/engine_test.h"

namespace tarvelo::shell {
namespace {

using namespace engine;
using namespace ExtentionsCanvases;
using ::testing::ElementsAre;

using Toolkit = EngineTest;

/// Adds a component that content cannot name, with the fields that the YAML gives.
template <class T>
Ref<T> Configure(GameObject& object, const std::string& path) {
    // The fields are read in the callback given to AddComponent, from content found by a name
    // without its extension: "pool" reads pool.yaml. The test has to write that file before it
    // calls this.
    return object.AddComponent<T>([&](T& component) {
        const Value fields(Content().Parse(path), &object, &object);
        Fields::Of(component).Read({&fields, 1});
    });
}

TEST_F(Toolkit, NumbersAndTimesAreWrittenShort) {
    // Below 1000 the number is rounded to a whole one, and the suffix goes by the value before
    // rounding, so 999.6 gives "1000" and not "1.0K". From 1000 on there is one decimal, and 1250
    // rounds up to 1.3K. Past the last suffix the number itself grows, as in 2000.0X, and a
    // negative one is shown as 0.
    const std::pair<float, const char*> numbers[] = {
        {-5, "0"},        {2.5F, "3"},    {999.6F, "1000"}, {1000, "1.0K"},     {1250, "1.3K"},
        {2.5e6F, "2.5M"}, {3e9F, "3.0T"}, {4e12F, "4.0B"},  {2e27F, "2000.0X"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(FormatNumbers(value), text);

    const Ref<Label> label = Make("components: {Label: {}}")->GetComponent<Label>();
    // The span is 25 hours, 5 minutes and 7 seconds. The short format drops the hours, and the
    // full one wraps at a day, so 25 hours read as 01.
    const std::chrono::seconds span(25 * 3600 + 5 * 60 + 7);
    SetShortTimeFormat(label, span);
    EXPECT_EQ(label->Text(), "05:07");
    SetFullTimeFormat(label, span);
    EXPECT_EQ(label->Text(), "01:05:07");
}

TEST_F(Toolkit, AGroupSwitchesAtOnceAndOpposingFadesBothRun) {
    const Ref<CanvasGroup> group = Make("components: {CanvasGroup: {alpha: 0}}")->GetComponent<CanvasGroup>();
    int completions = 0;
    // The alpha is already 0 and the tween lasts 9 seconds, so only being completed early can
    // raise the count to 1 here. The callback given to EnableFadeBack raises it to 2 once its own
    // second is over.
    Tweens(group).Fade(group, 0, 9).OnComplete([&] { ++completions; });
    EnableFadeBack(
        group, [&] { ++completions; }, 1);
    EXPECT_EQ(completions, 1) << "a tween that targets the group is completed first";

    // Touches are refused at once, before a frame has run, while the alpha still has to fade. The
    // count stays at 1 because this call leaves the running fade alone. The fade to 0 ends after
    // 0.2 seconds, and the one to 1 goes on writing until its second is over.
    DisableGroup(group, 0.2F);
    EXPECT_FALSE(group->IsInteractable() || group->BlocksRays());
    EXPECT_EQ(completions, 1);
    player.Wait(1.1);
    EXPECT_EQ(group->Alpha(), 1) << "the longer fade has the last word";
    EXPECT_EQ(completions, 2);

    // Here 0 is the length of the fade and 0.5 the delay: nothing has changed after 0.4 seconds,
    // and the group is gone after 0.6.
    DelayedDisableGroup(group, 0, 0.5F);
    player.Wait(0.4);
    EXPECT_EQ(group->Alpha(), 1);
    player.Wait(0.2);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(Toolkit, ATimerRunsOnRealTime) {
    Timer timer(5);
    // A timer that was never started counts as elapsed.
    EXPECT_TRUE(timer.HasElapsed());
    // With a scale of 0 the game's clock stands still, so the five seconds can only come from
    // unscaled time: 4.9 is too early, 5.1 is enough.
    Time().SetScale(0);
    timer.StartTicking();
    player.Wait(4.9);
    EXPECT_FALSE(timer.HasElapsed());
    player.Wait(0.2);
    EXPECT_TRUE(timer.HasElapsed());
}

TEST_F(Toolkit, APoolGrowsByBatchesAndQueuesNothingTwice) {
    WriteContent("item.yaml", "components: {Screen: {}}");
    WriteContent("pool.yaml", "{capacity: 2, objectPrefabs: [item]}");
    const auto pool = Configure<ObjectsPool<Screen>>(*CreateObject("Pool"), "pool");
    pool->Initialize();
    EXPECT_EQ(Count<Screen>(), 0);

    // Call the first batch A and B. A is popped and pushed twice, which leaves B, A in the queue,
    // so the next pops give B and then A. The queue is now empty, and the third pop adds two more
    // children. Had A been queued twice, that pop would have returned it again and left two
    // children.
    const Ref<Screen> first = pool->Pop();
    pool->Push(first);
    pool->Push(first);
    EXPECT_NE(pool->Pop(), first);
    EXPECT_EQ(pool->Pop(), first);
    EXPECT_EQ(pool->Object().ChildCount(), 2);
    EXPECT_NE(pool->Pop(), first);
    EXPECT_EQ(pool->Object().ChildCount(), 4);
    // Three screens are handed out. The fourth child waits in the pool and is not counted.
    EXPECT_EQ(Count<Screen>(), 3);
}

TEST_F(Toolkit, APhysicsPresetHoldsUntilItsSceneGoes) {
    const int ground = Physics().Layer("Ground");
    const int prop = Physics().Layer("Prop");
    const auto scene =
        Make("components: {ScenePhysics: {preset: {cache: [{layer1: Prop, layer2: Ground, state: false}]}}}");
    scene->GetComponent<ScenePhysics>()->Initialize();
    // The preset names Prop first and the question names Ground first, so a rule holds for the
    // pair in either order. Prop against itself shows that other pairs are left alone.
    EXPECT_FALSE(Physics().LayersCollide(ground, prop));
    EXPECT_TRUE(Physics().LayersCollide(prop, prop));

    DestroyImmediate(scene);
    EXPECT_TRUE(Physics().LayersCollide(ground, prop));
}

TEST_F(Toolkit, ARagdollFallsOnlyOncePhysicalAndWithoutHittingItself) {
    const auto rig = Make(R"(
components: {RagdollService: {bodies: [Arm, Leg], colliders: [Arm, Leg]}}
children:
  Arm: {components: {RigidBody: {}, CircleCollider: {}}}
  Leg: {position: [0.1, 0], components: {RigidBody: {}, CircleCollider: {}}}
)");
    const auto ragdoll = rig->GetComponent<RagdollService>();
    ragdoll->Initialize();
    // Arm and Leg are only 0.1 apart. If their circles collided, they would push each other
    // sideways as they fell, which the narrow check on X at the end would notice.
    ragdoll->SetIgnoreColliders();
    player.Wait(0.5);
    EXPECT_TRUE(IsNear(rig->Find("Arm")->Position(), {}));

    ragdoll->SetPhysical(true);
    player.Wait(0.5);
    // Under a gravity of about 9.8, half a second of free fall covers some 1.2 units, so the limit
    // of -1 leaves a little room.
    EXPECT_LT(rig->Find("Arm")->Position().Y, -1);
    EXPECT_NEAR(rig->Find("Arm")->Position().X, 0, 1e-3);
}

TEST_F(Toolkit, TheWorldAdaptsToTheScreenFromWhatWasRecordedFirst) {
    player.Resize({1024, 768});
    const auto scene = Make(R"(
children:
  Camera: {components: {Camera: {size: 5}, CameraRatioComponent: {distantSize: 7, distantPosition: [0, 2]}}}
  Wall: {position: [8, 1], components: {HorizontalRatioComponent: {}}}
  Root: {components: {RatioHandler: {ratioComponentsParent: /Wall, cameraRatio: /Camera}}}
)");
    EXPECT_EQ(Camera::Main()->Size(), 7);
    Find<RatioHandler>()->Construct();

    player.Resize({1780, 800});
    player.RunFrames(1);
    // By now the camera has its distant size and position. This second call must return to the 5
    // and the origin that were recorded before the first change, and not take 7 for the camera's
    // own size.
    Find<RatioHandler>()->Construct();
    EXPECT_EQ(Camera::Main()->Size(), 5);
    EXPECT_TRUE(IsNear(scene->Find("Camera")->Position(), {}));
    // The ratio of 1780 by 800 is 2.225, about 1.25 times that of 1280 by 720, so an x of 8
    // becomes 10 while y stays.
    EXPECT_TRUE(IsNear(scene->Find("Wall")->Position(), {10, 1}));

    player.Resize({1280, 720});
    player.RunFrames(1);
    // No Construct is needed after this resize, only a frame. The x is worked out from the
    // recorded 8 and not from the current 10, or the changes would pile up.
    EXPECT_TRUE(IsNear(scene->Find("Wall")->Position(), {8, 1}));
}

TEST_F(Toolkit, TheInterfaceIsLowUpToSeventeenTenths) {
    const auto canvas = Make(R"(
from: shell/ui/canvas
components: {UIRatioService: {}}
children:
  Panel: {components: {RectTransform: {}, UIRatioSize: {lowSize: 10, largeSize: 20}}}
)");
    // A ratio of exactly 1.7 is still low and 1.71 is large. The last width goes back below the
    // limit, to show that the size follows in both directions.
    for (const auto& [width, size] : {std::pair{1700.0F, 10.0F}, {1710, 20}, {1333, 10}}) {
        player.Resize({width, 1000});
        player.RunFrames(1);
        EXPECT_EQ(RectTransform::Of(*canvas->Find("Panel")).Size().X, size) << width;
    }
}

class Crate : public Entity {};

class Scrolling : public EngineTest {
protected:
    Scrolling() {
        // Members are initialized before this body runs, so the scene and its components exist by
        // now. The crate becomes an entity before the input is wired.
        scene->Find("Crate")->AddComponent<Crate>();
        root->Construct(Camera::Main(), rig, rayCaster);
        player.RunFrames(1);
    }

    Vec2 Position() const { return rig->Object().Position(); }

    // Declared ahead of root, rig and rayCaster, which look up parts of this scene as they are
    // initialized. Fog is a larger collider around the same point as Crate but has no entity, so a
    // press there must find the crate among several hits.
    const Ref<GameObject> scene = Make(R"(
components: {InputRoot: {cameraBounds: {left: -3, right: 3}}}
children:
  Camera: {components: {Camera: {size: 5}}}
  Rig: {components: {VirtualCamera: {size: 5}}}
  Fog: {z: -1, components: {BoxCollider: {size: 4}}}
  Crate: {components: {BoxCollider: {size: 1}}}
  Canvas:
    from: shell/ui/canvas
    children:
      Panel: {components: {RectTransform: {anchor: TopLeft, size: 100}, Image: {}}}
      Picture: {layer: Prop, components: {RectTransform: {anchor: TopRight, size: 100}, Image: {}}}
)");
    const Ref<InputRoot> root = Find<InputRoot>();
    const Ref<VirtualCamera> rig = Find<VirtualCamera>();
    RayCaster rayCaster{Camera::Main()};
};

TEST_F(Scrolling, APressOnAnEntityOrTheInterfaceNeverPans) {
    // The first drag starts on the crate and the second on the panel in the corner. Both end on
    // open ground, so it is where the press began that decides. The wait gives a glide the time to
    // show.
    player.Drag({640, 360}, {300, 360}, 0.2);
    player.Drag({50, 50}, {300, 360}, 0.2);
    player.Wait(0.5);
    EXPECT_TRUE(IsNear(Position(), {}));

    std::vector<Ref<Label>> labels;
    EXPECT_TRUE(rayCaster.TryGetUI({1250, 700}, labels));
    // An interface object without a label still adds an entry, which is an empty reference.
    EXPECT_THAT(labels, ElementsAre(Ref<Label>()));
    EXPECT_TRUE(rayCaster.IsNotUIObject({1250, 700})) << "it is on another layer";
}

TEST_F(Scrolling, ADragPansAndGlidesInsideTheBounds) {
    player.Down({1000, 600});
    player.Move({990, 600});
    // The finger goes 10 pixels to the left and the rig about 0.076 units to the right, as if the
    // map were held by the finger.
    const float step = 10.0F / 720 * 11 * 0.5F;
    EXPECT_TRUE(IsNear(Position(), {step, 0}));

    player.Up();
    player.RunFrames(1);
    const Vec2 gliding = Position();
    EXPECT_GT(gliding.X, step);
    player.Down({1000, 600});
    player.Wait(0.5);
    EXPECT_TRUE(IsNear(Position(), gliding)) << "a press stops the glide";
    player.Up();

    // At the rate above, 1100 pixels would carry the rig more than 8 units. The bound stops it at
    // 3, and the glide must not pass it either.
    player.Drag({1200, 600}, {100, 600}, 0.2);
    player.Wait(2);
    EXPECT_TRUE(IsNear(Position(), {3, 0}));
}

TEST_F(Scrolling, TheWheelZoomsWithinItsLimitsWhileScrollingIsOn) {
    player.Wheel(-1);
    EXPECT_EQ(rig->Size(), 5);
    player.Wheel(3);
    EXPECT_EQ(rig->Size(), 4);

    root->MapScroller()->SetActive(false);
    player.Wheel(1);
    root->MapScroller()->SetActive(true);
    root->SetEnabled(false);
    root->SetEnabled(true);
    player.Wheel(1);
    EXPECT_EQ(rig->Size(), 4);
}

TEST_F(Scrolling, OneFingerClicksAndTwoOnlyZoom) {
    TouchScrollInput input(11, 0.01F);
    std::vector<std::string> events;
    input.StartedClick().Subscribe(&input, [&] { events.emplace_back("started"); });
    input.Click().Subscribe(&input, [&] { events.emplace_back("click"); });
    input.Moving().Subscribe(&input, [&] { events.emplace_back("moving"); });
    input.EndedClick().Subscribe(&input, [&] { events.emplace_back("ended"); });
    input.Zooming().Subscribe(&input, [&](float delta) { events.push_back(fmt::format("zoom {:.1f}", delta)); });

    const std::function<void()> steps[] = {
        [&] {
            player.Down({100, 300});
        },
        [&] { player.RunFrames(1); },
        [&] {
            player.Move({200, 300});
        },
        [&] {
            player.Down({300, 300}, 1);
        },
        [&] {
            player.Move({400, 300}, 1);
        },
        [&] { player.Up(1); },
        [&] { player.Up(); },
    };
    // Each step is followed by one poll, because a poll can report an event even when no finger
    // has moved. Finger 1 widens the gap from 100 to 200 pixels, and 100 times 0.01 gives 1.0,
    // negative for fingers that part. Lifting it adds a zoom of 0.0, and "ended" comes only with
    // the last finger.
    for (const auto& step : steps) {
        step();
        input.Poll();
    }
    EXPECT_THAT(events, ElementsAre("started", "click", "moving", "zoom -1.0", "zoom 0.0", "ended"));
}

class Sounds : public EngineTest {
protected:
    static constexpr GlobalSoundType Kind = GlobalSoundType::LevelWin;

    Sounds() {
        service->Construct(settings);
        service->Initialize();
    }

    // Each of these three takes the one before it, so their order is fixed. The scene must
    // likewise precede the members that search it.
    SaveLoadService saves;
    SessionProgressService progress{saves};
    GameSettingsService settings{progress};
    const Ref<GameObject> scene = Make(R"(
components: {AudioSource: {}, GlobalAudioService: {soundsTransform: ., musicsTransform: .}}
children:
  Win:
    components:
      AudioSource: {}
      GlobalSound:
        type: LevelWin
        variants: [shell/ui/sound/win, shell/ui/sound/lose, shell/ui/sound/intro, shell/ui/sound/purchase]
)");
    const Ref<GlobalAudioService> service = Find<GlobalAudioService>();
    const Ref<AudioSource> source = scene->Find("Win")->GetComponent<AudioSource>();
};

TEST_F(Sounds, NoVariantComesTwiceInARow) {
    std::set<std::string> heard;
    for (int i = 0; i < 50; ++i) {
        const AudioClip last = source->Clip();
        service->PlaySound(Kind);
        EXPECT_NE(source->Clip(), last);
        heard.insert(source->Clip().Path());
    }
    // If each clip is drawn evenly from the other three, the chance of missing one of the four in
    // 50 plays is about one in a hundred million.
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(Sounds, StoppingCancelsDelayedPlaysAndAnUnknownKindIsSilent) {
    // The scene has no sound of this kind, and the call must simply do nothing.
    service->PlaySound(GlobalSoundType::LevelLose);
    // Two plays are pending when the stop comes, and both must be dropped. The second of waiting
    // afterwards reaches well past their 0.5.
    service->PlaySound(Kind, 0.5F);
    service->PlaySound(Kind, 0.5F);
    player.Wait(0.2);
    service->StopSound(Kind);
    EXPECT_FALSE(player.WaitUntil([&] { return source->IsPlaying(); }, 1));

    // Stopping affects only what was pending: a play asked for later still sounds.
    service->PlaySound(Kind, 0.5F);
    EXPECT_TRUE(player.WaitUntil([&] { return source->IsPlaying(); }, 0.6));
}

TEST_F(Sounds, ALoopChangesItsClipUntilAPlainPlayEndsIt) {
    service->PlaySoundLooped(Kind);
    const AudioClip first = source->Clip();
    player.Wait(first.Length() + 0.1);
    EXPECT_NE(source->Clip(), first);
    EXPECT_TRUE(source->IsPlaying());

    // The plain play takes over the source and cancels the loop, so when its clip runs out no
    // other follows.
    service->PlaySound(Kind);
    const AudioClip last = source->Clip();
    player.Wait(8);
    EXPECT_EQ(source->Clip(), last);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounds, TheSwitchesAreFollowedByOneListenerThatGoesWithTheService) {
    // Counts the calls that reach it when the music is switched, in place of acting on them.
    class CountingService : public AudioService<GlobalSoundType, GlobalMusicType> {
    public:
        int SwitchCount = 0;

    private:
        void SwitchMusic(bool /*isOn*/) override { ++SwitchCount; }
    };
    WriteContent("service.yaml", "{soundsTransform: ., musicsTransform: .}");
    const auto counting = Configure<CountingService>(*scene, "service");
    counting->Construct(settings);
    counting->Initialize();
    // Initializing twice must not subscribe twice, or one switch would count as 2. The count is
    // cleared next, to leave out calls made during the set-up.
    counting->Initialize();
    counting->SwitchCount = 0;

    settings.SwitchMusic(false);
    EXPECT_EQ(counting->SwitchCount, 1);
    EXPECT_TRUE(service->MusicSource->IsMuted());
    EXPECT_FALSE(source->IsMuted());
    settings.SwitchSounds(false);
    EXPECT_TRUE(source->IsMuted());

    // Both services live on this scene, while settings belongs to the fixture and outlives them. A
    // listener left behind would be called after its service is gone.
    DestroyImmediate(scene);
    EXPECT_FALSE(settings.OnMusicSet.HasSubscribers());
}

TEST_F(Sounds, AStateSoundsOnEachPassAndStopsAtItsEnd) {
    const auto actor = Make(R"(
components:
  StateAnimator:
    play: idle
    transitions: [{to: walk, trigger: walk}, {to: idle, trigger: idle}]
    animations: {clips: {idle: {length: 1, loop: true}, walk: {length: 0.3, loop: true}}}
)");
    WriteContent("steps.yaml", "{state: walk, target: LevelWin}");
    Configure<StateAudioPlayer<GlobalSoundType, GlobalMusicType>>(*actor, "steps");
    actor->AddComponent<AudioAnimationLinker<GlobalSoundType, GlobalMusicType>>()->Construct(*service);
    player.Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());

    actor->GetComponent<StateAnimator>()->SetTrigger("walk");
    player.Wait(0.2);
    const AudioClip first = source->Clip();
    // A pass of walk lasts 0.3 seconds and 0.45 have gone by, so the second pass has begun. It
    // shows as a new clip, since a kind does not repeat its last one.
    player.Wait(0.25);
    EXPECT_NE(source->Clip(), first);
    EXPECT_TRUE(source->IsPlaying());

    actor->GetComponent<StateAnimator>()->SetTrigger("idle");
    player.RunFrames(1);
    // One second is longer than three passes of walk, so a sound still tied to the state would be
    // heard.
    EXPECT_FALSE(player.WaitUntil([&] { return source->IsPlaying(); }, 1));
}

}  // namespace
}  // namespace tarvelo::shell
