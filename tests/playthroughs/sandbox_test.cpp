/*
 * Plays the open sandbox as a user would and checks what spawning costs, how props and the camera
 * answer to touch, how time, coins and locks behave, and what is kept across restarts and damaged
 * data. Most tests choose a tile, tap the world and then read counts, coins or labels; others
 * reach into the services to start what no tap in the scene starts. Several reopen the scene,
 * because some state, such as newly won items, only takes effect then. The event figures at the
 * end run one shared test for each name.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content_library.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/scene/audio/audio_handler.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/controls/control_buttons_handler.h"
#include "sandbox/scene/controls/entities_toggle_service.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/touch/hand.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_view.h"
#include "shell/effects/camera_shaker_common.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"
#include "support/sandbox_play.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

namespace {

constexpr Vec2 CrateOnGround{0, -7.95F};

Vec2 CameraPosition() { return Camera::Main()->Object().Position(); }

}  // namespace

TEST_F(SandboxPlay, EachSpawnIsPaidForAtThePriceOfWhatIsInTheHand) {
    player.Tap("Environment");
    player.Wait(0.5);
    player.Tap("Crate");
    player.Tap({700, 300});
    player.Tap({800, 300});
    EXPECT_EQ(Count<EnvironmentObject>(), 2);
    // Two crates at 5 each take the balance from 200 to 190.
    EXPECT_EQ(player.Read("CoinCounter"), "190");

    TapTile("Anvil");
    player.Wait(0.2);
    const Color flash = Find<shell::CoinsView>()->Object().GetComponentInChildren<Label>()->Color();
    // The counter is caught 0.2 after the refused choice, while it is still tinted red.
    EXPECT_GT(flash.R, flash.G + 0.2F);
    player.Tap({200, 130});
    EXPECT_EQ(Count<EnvironmentObject>(), 2) << "taps on the interface spawn nothing";
    // The anvil was too dear to be picked up, so the hand still holds the crate, and this tap pays
    // 5 for another one.
    EXPECT_EQ(TapWorld({4, -4})->GetComponent<EnvironmentObject>()->Data()->Name, "Crate");
    EXPECT_EQ(Coins(), 185);

    // Tapping the tile of what is already in the hand puts it away, so the next tap on the world
    // finds nothing to spawn.
    TapTile("Crate");
    EXPECT_FALSE(TapWorld({-2, -4}));
}

TEST_F(SandboxPlay, AnEmptyWalletStopsTheSpawningButNotTheDeselecting) {
    GiveCoins(303);
    TapTile("Anvil");
    EXPECT_TRUE(TapWorld({0, -4}));
    EXPECT_FALSE(TapWorld({3, -4}));
    EXPECT_EQ(Coins(), 3);

    // The 3 coins left would not buy an anvil, yet the tap on its tile must still empty the hand.
    TapTile("Anvil");
    EXPECT_FALSE(Find<Hand>()->HaveData());
}

TEST_F(SandboxPlay, EveryItemOfTheCatalogueHasItsOwnIdAndNameAndEveryPropComesToRest) {
    std::set<std::string> seen;
    for (const Config<BaseData>& data : Find<LibraryGameObjects>()->GetAllData()) {
        // Ids and names share one set, so an id that equals another item's name fails as well.
        // `insert` reports false in `second` for a value already there.
        EXPECT_TRUE(seen.insert(data->Id).second && seen.insert(data->Name).second) << data->Name;
    }
    for (const char* item : {"Crate", "Paper box", "Plank", "Metal plate", "Cone", "Tyre", "Bricks"}) {
        const Ref<GameObject> prop = Spawn(item, {0, -7.5F});
        player.Wait(3);
        // Accepts a resting height of 0.1 to 0.6 above the ground, which leaves room for props of
        // different sizes.
        EXPECT_NEAR(prop->Position().Y, GroundY + 0.35F, 0.25F) << item;
        // Removed before the next one spawns at the same spot, or that one would land on top of
        // it.
        Destroy(prop);
    }
}

TEST_F(SandboxPlay, APropHangsFromWhereItWasGrabbedAndCanBeThrown) {
    const Ref<GameObject> crate = Spawn("Crate", CrateOnGround);
    player.Wait(1);
    const Vec2 view = CameraPosition();
    // Off the centre on purpose: the gripped point, not the middle of the crate, has to end up
    // under the finger.
    const Vec2 grip{0.4F, 0.3F};

    player.Down(player.ToScreen(crate->ToWorld(grip)));
    player.Move(player.ToScreen({1, -6}));
    player.Move(player.ToScreen({-3, -4}));
    player.Wait(1);
    EXPECT_TRUE(IsNear(crate->ToWorld(grip), {-3, -4}, 0.05F));

    // Fifteen steps of 0.15 carry the crate 2.25 to the right, and the finger lifts without
    // stopping, so the crate must keep its speed.
    for (int frame = 1; frame <= 15; ++frame) player.Move(player.ToScreen({-3 + 0.15F * frame, -4}));
    player.Up();
    player.RunFrames(5);
    EXPECT_GT(crate->GetComponent<RigidBody>()->Velocity().X, 5);
    // The grip's helper object must not outlive the touch, and the camera must not have moved,
    // since the drag belonged to the prop.
    EXPECT_FALSE(crate->Find("ClickPoint"));
    EXPECT_TRUE(IsNear(CameraPosition(), view));
}

TEST_F(SandboxPlay, TheMapPansAgainAfterAPropIsDestroyedUnderTheFinger) {
    const Ref<GameObject> crate = Spawn("Crate", CrateOnGround);
    player.Down(player.ToScreen(crate->Position()));
    player.Move(player.ToScreen({1, -6}));
    // The prop vanishes in mid-drag while the finger is still down. The remaining moves and the
    // release must leave no stale grab behind, or the later drag would not pan the map.
    Destroy(crate);
    player.Move(player.ToScreen({2, -5}));
    player.Move(player.ToScreen({3, -5}));
    player.Up();

    player.Drag({900, 300}, {700, 300}, 0.3);
    EXPECT_GT(CameraPosition().X, 2);
}

TEST_F(SandboxPlay, TheMapPansGlidesAndZoomsWithinItsBounds) {
    player.Drag({1000, 300}, {600, 300}, 0.2);
    const float released = CameraPosition().X;
    player.Wait(1);
    EXPECT_NEAR(released, 6.1F, 1);
    // Panning goes on after the release: the camera has to glide at least one more unit to the
    // right.
    EXPECT_GT(CameraPosition().X, released + 1);

    for (int swipe = 0; swipe < 5; ++swipe) player.Drag({1000, 220}, {300, 120}, 0.2);
    // Five long swipes would overshoot by far, so the camera has to be stopped at this corner of
    // its bounds.
    EXPECT_TRUE(IsNear(CameraPosition(), {26, -6}));

    player.Wheel(-20);
    EXPECT_GT(Camera::Main()->Size(), 5.5F);
    // Far more notches than needed, so the size ends exactly on its lower limit and can be
    // compared without a tolerance.
    for (int notch = 0; notch < 20; ++notch) player.Wheel(1);
    EXPECT_EQ(Camera::Main()->Size(), 3);

    TapTile("Crate");
    player.Wheel(-1);
    EXPECT_EQ(Camera::Main()->Size(), 3) << "over the library the wheel only scrolls";
}

TEST_F(SandboxPlay, OnATouchScreenAPinchZoomsButAThumbOnTheInterfaceDoesNot) {
    constexpr int Thumb = InputState::FirstScreenFinger;
    constexpr int Finger = Thumb + 1;
    // The thumb rests while the other finger moves 100 to the right. With the thumb at 600 the gap
    // grows from 100 to 200. Both fingers are lifted and a frame is run, so that the next pinch
    // starts afresh.
    const auto spreadFrom = [this](Vec2 thumb) {
        player.Down(thumb, Thumb);
        player.Down({700, 400}, Finger);
        player.Move({800, 400}, Finger);
        player.Up(Finger);
        player.Up(Thumb);
        player.RunFrames(1);
    };

    // The scene is opened with the touch screen.
    player.Down({700, 400}, Thumb);
    player.Up(Thumb);
    OpenSandbox();
    const float size = Camera::Main()->Size();
    const Vec2 position = CameraPosition();

    spreadFrom({600, 400});
    EXPECT_NEAR(Camera::Main()->Size(), size - 1, 0.01F);
    EXPECT_TRUE(IsNear(CameraPosition(), position));

    // The expected size is the one left by the first pinch, so this second one must change
    // nothing.
    spreadFrom({18, 400});
    EXPECT_NEAR(Camera::Main()->Size(), size - 1, 0.01F) << "the thumb is on the edge of the library";
}

TEST_F(SandboxPlay, PastTheCapTheOldestPropGoesAndClearThisTakesTheRest) {
    TapTile("Ball");
    std::vector<Ref<GameObject>> balls;
    // Lays the balls out in rows of nine, x from -3 to 5. The integer division `i / 9` raises y by
    // 1 for each full row: ball 41 lands at {2, -2}.
    for (int i = 0; i < 42; ++i) balls.push_back(TapWorld({static_cast<float>(i % 9 - 3), -6.0F + i / 9}));
    // The 42nd ball pushes out the first and no other, which leaves 41.
    EXPECT_FALSE(balls[0]);
    EXPECT_TRUE(balls[1]);
    EXPECT_EQ(Count<EnvironmentObject>(), 41);

    player.Tap("Clear");
    player.Wait(0.3);
    player.Tap("Clear this");
    EXPECT_EQ(Count<EnvironmentObject>(), 0);

    TapWorld({0, -4});
    ClosePage();
    player.Wait(0.4);
    // With no page open there is no "this" to clear, so only the button for everything is on
    // offer.
    EXPECT_FALSE(player.IsShown("Clear this"));
    player.Tap("Clear all");
    EXPECT_EQ(Count<EnvironmentObject>(), 0);
}

TEST_F(SandboxPlay, SlowMotionMovesInEveryFrameAndEndsWithTheScene) {
    const Ref<GameObject> ball = Spawn("Ball", {0, 6});
    for (const char* label : {"0.5x", "0.25x", "1x", "0.5x", "0.25x"}) {
        player.Tap("Time");
        EXPECT_EQ(player.Read("Time"), label);
        for (int frame = 0; frame < 8; ++frame) {
            // The drawn pose is compared on every single frame, even at 0.25x, so a ball that
            // moved only on some frames and stood still on the others would fail.
            const float height = ball->DrawnPose().Position.Y;
            player.RunFrames(1);
            EXPECT_LT(ball->DrawnPose().Position.Y, height) << label;
        }
    }

    player.Tap("Home");
    ASSERT_TRUE(player.WaitUntil([] { return !Find<Hand>(); }, 10));
    // The scene is left at 0.25x. The global scale has to be back at 1 on leaving, and the button
    // has to agree once the scene is open again.
    EXPECT_EQ(Time().Scale(), 1);
    OpenSandbox();
    EXPECT_EQ(player.Read("Time"), "1x");
}

TEST_F(SandboxPlay, TheCoinButtonPaysOnlyForAWholeVideo) {
    EXPECT_EQ(player.Read("CoinsReward"), "+100");
    player.Wait(5);
    player.Tap("CoinsReward");
    CloseAd(player);
    EXPECT_EQ(Coins(), 200);

    player.Wait(5);
    player.Tap("CoinsReward");
    WatchAd(player);
    EXPECT_EQ(player.Read("CoinCounter"), "300");
}

TEST_F(SandboxPlay, CoinsThatLandJustBeforeTheGameIsKilledAreKept) {
    player.Wait(5);
    player.Tap("CoinsReward");
    WatchAd(player);
    ASSERT_EQ(Coins(), 300);

    // Killed in the very frame in which they landed.
    player.RestartAfterKill();
    OpenSandbox();
    EXPECT_EQ(Coins(), 300);
}

/// The library lists one more prop, which has no template.
class SandboxWithAStrayEntry : public SandboxPlay {
protected:
    // The extra entry is written before the scene opens, so that the library is filled with it
    // included. The text keeps the indentation of the YAML list it is appended to. The base
    // `SetUp` is not called; this one opens the sandbox itself.
    void SetUp() override {
        const std::string file = "sandbox/library/environment.yaml";
        const std::string stray = "\n  - {name: Stray, id: 5d0e2b9c-2f6a-4c1e-9d3b-7a1f0c8e4b21, price: 5}\n";
        WriteContent(file, ReadFile(*Content().FindFile(file)) + stray);
        OpenSandbox();
    }
};

TEST_F(SandboxWithAStrayEntry, ItsTileIsShownButSpawnsNothingAndCostsNothing) {
    // The missing template must be reported as an error, which is collected here, and the scene
    // has to open all the same.
    EXPECT_TRUE(TakeError("Stray has no template"));
    TapTile("Stray");
    EXPECT_FALSE(TapWorld({0, -4}));
    EXPECT_EQ(Coins(), 200);
}

TEST_F(SandboxPlay, AnEventsItemShowsOnceItIsWonAndTheSandboxIsOpenedAgain) {
    // An exception here means that the library has no such tile. It has to stay that way after the
    // event is won, until the scene is reopened.
    EXPECT_THROW(TapTile("Statue"), std::exception);

    Services().CompositeMaster->EventRewardHandler().OnEventDone(shell::EventName::KillPlonkoTitan);
    EXPECT_THROW(TapTile("Statue"), std::exception);

    OpenSandbox();
    EXPECT_TRUE(Spawn("Statue", {0, -6}));
}

TEST_F(SandboxPlay, ALinkLockOpensOnlyAfterTheWholeStayInTheOtherScene) {
    // The first stay is too short, so the second round must find the lock still in place and go
    // through it again. Only the stay of 32 opens it.
    for (const int stay : {15, 32}) {
        OpenPageOf("Safe");
        player.Tap("Safe/LinkLock");
        EXPECT_FALSE(Find<Hand>()->HaveData());
        player.Wait(0.5);
        player.Tap("Yes");
        player.Wait(stay);
        OpenSandbox();
    }
    EXPECT_TRUE(Spawn("Safe", {0, -6}));
}

TEST_F(SandboxPlay, LeftIdleItCountsDownToAnInterstitialAndCountsThePlay) {
    const double start = Time().Now();
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsShown("Seconds"); }, 110));
    EXPECT_NEAR(Time().Now() - start, 103, 1);
    EXPECT_EQ(player.Read("Seconds"), "3");
    player.Wait(1.8);
    EXPECT_EQ(player.Read("Seconds"), "1");

    ASSERT_TRUE(player.WaitUntil(IsAdShown, 2));
    CloseAd(player);
    EXPECT_EQ(Services().SessionProgressService->SandboxData().LevelsCompleted, 7);
    // The wait starts over when the ad is closed: no countdown at 98, and the next ad before 105.
    player.Wait(98);
    EXPECT_FALSE(player.IsShown("Seconds"));
    EXPECT_TRUE(player.WaitUntil(IsAdShown, 7));
}

TEST_F(SandboxPlay, ADamagedSnapshotIsReplacedWithAWarning) {
    // Drops the warnings gathered so far, so that the exact match below sees only the one caused
    // by the damaged snapshot.
    player.TakeWarnings();
    Preferences().SetString("snapshot", "{not json");
    OpenSandbox();

    EXPECT_THAT(player.TakeWarnings(), testing::ElementsAre(testing::StartsWith(" Error. Load preview save. ")));
    // The unreadable value is deleted and not left to fail again at the next opening.
    EXPECT_FALSE(Preferences().HasKey("snapshot"));
    EXPECT_TRUE(Spawn("Bricks", {0, -6})) << "a level lock is lifted at once";
}

TEST_F(SandboxPlay, APresetSwapsTheControlsAndRemovingItLetsGoOfThem) {
    // The first list names the controls that the preset brings in, the second those it takes away
    // while it is active; the sandbox's own buttons go with the second.
    const BaseInputConfig driving{{Options::VehicleControllButtons, Options::AimJoystick, Options::ExitVehicleButton},
                                  {Options::SandboxWindow, Options::DragAndDrop}};
    const Ref<GameObject> crate = Spawn("Crate", {7, -7.9F});
    const InputPreset preset(crate, Config<BaseInputConfig>(driving));
    const ControlButtonsHandler& controls = *Services().ControlButtonsHandler;

    Services().EntitiesToggleService->AddPreset(preset);
    player.Wait(2);
    EXPECT_FALSE(player.IsShown("Clear"));
    EXPECT_TRUE(player.IsShown("ExitVehicle/Visual"));
    EXPECT_NEAR(CameraPosition().X, 7, 0.1);

    player.Down(player.Reach("Gas"));
    // A second finger, so that gas and joystick are held at the same time.
    player.Down(player.Reach("AimJoystick") + Vec2{60, 0}, 1);
    EXPECT_EQ(controls.VehicleControllButtons()->Direction().X, 1);
    EXPECT_GT(controls.AimJoystick()->Direction().X, 0.5F);

    // Neither finger is lifted, so it is the removal that must bring both directions back to zero.
    // Otherwise a control that is no longer visible would keep steering.
    Services().EntitiesToggleService->RemovePreset(preset);
    player.Wait(0.5);
    EXPECT_TRUE(IsNear(controls.VehicleControllButtons()->Direction() + controls.AimJoystick()->Direction(), {}));
    EXPECT_FALSE(player.IsShown("ExitVehicle/Visual"));
    EXPECT_TRUE(player.IsShown("Clear"));
}

TEST_F(SandboxPlay, TheCameraZoomsOutWithSpeedAndAShakeDiesAway) {
    // Speeds from 0 to 20 map onto sizes from 5 to 10: 10 is halfway and gives 7.5, while 30 lies
    // past the end and stays at 10.
    const CameraConfig racing{.AutoZoom = true, .VelocityToZoom = {0, 20}, .OrthographicSize = {5, 10}, .ZoomSpeed = 8};
    // Without gravity and far above the ground, the body keeps just the speed that each round
    // sets.
    const auto body =
        Make("{position: [-20, 20], components: {RigidBody: {gravityScale: 0}}}")->GetComponent<RigidBody>();
    Services().CameraController->BeginFollowTarget(body->Object());
    Services().CameraController->SetUpCameraConfig(Config<CameraConfig>(racing));
    for (const auto& [speed, size] : {std::pair{10.0F, 7.5F}, {30.0F, 10.0F}, {0.0F, 5.0F}}) {
        body->SetVelocity({speed, 0});
        player.Wait(1);
        EXPECT_NEAR(Camera::Main()->Size(), size, 0.01);
    }

    // Kept as a reference, so every later reading sees the amplitude of that moment.
    const CameraNoise& noise = Find<VirtualCamera>()->Noise;
    shell::CameraShakerCommon::Instance()->Shake();
    player.Wait(0.35);
    EXPECT_NEAR(noise.Amplitude, 0.4, 0.06);
    shell::CameraShakerCommon::Instance()->Shake(3);
    // A new shake during the old one takes effect at once, before any frame has run, and must
    // still fade to exactly 0.
    EXPECT_FLOAT_EQ(noise.Amplitude, 0.6F);
    player.Wait(0.7);
    EXPECT_EQ(noise.Amplitude, 0);
}

TEST_F(SandboxPlay, MusicAndAmbiencePlayAndButtonsClick) {
    const auto playing = [] {
        std::vector<SoundType> types;
        for (const auto& handler : Objects().FindAll<AudioHandler>()) {
            if (handler->Object().GetComponent<AudioSource>()->IsPlaying()) types.push_back(handler->AudioType());
        }
        return types;
    };
    // `ElementsAre` also fixes the order and rules out any other sound. After the tap only
    // `Contains` is used, because the music and ambience may go on beneath the click.
    EXPECT_THAT(playing(), testing::ElementsAre(SoundType::Music, SoundType::BackgroundNoise));
    player.Tap("Environment");
    EXPECT_THAT(playing(), testing::Contains(SoundType::UI));
}

}  // namespace tarvelo

namespace tarvelo {

/// The figures that the modes' events give: none in the hand until its event is won, and then it comes into the
/// world where the finger taps and lands there.
class SandboxEventFigure : public SandboxPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(SandboxEventFigure, IsLockedUntilWonAndThenSpawnsAndLands) {
    EXPECT_THROW(TapTile(GetParam()), std::exception) << "locked, its tile is not in the library";
    UnlockItem(GetParam());
    const engine::Ref<engine::GameObject> figure = Spawn(GetParam(), {3, -5});
    ASSERT_TRUE(figure);
    player.Wait(2);
    ASSERT_TRUE(figure) << "still in the world";
    const auto bodies = figure->GetComponentsInChildren<engine::RigidBody>();
    ASSERT_GT(bodies.size(), 5U) << "a ragdoll";
    // Starts at 0, which is above the ground, so the lowest body replaces it. If everything stayed
    // up in the air, the upper bound below would fail.
    float lowest = 0;
    for (const auto& body : bodies) {
        lowest = std::min(lowest, body->Object().Position().Y);
        // Each part has to stay within 2 of the tapped x, so a figure that flies apart or is flung
        // away fails.
        EXPECT_NEAR(body->Object().Position().X, 3, 2);
    }
    EXPECT_GT(lowest, GroundY - 0.3F) << "on the ground, not through it";
    EXPECT_LT(lowest, GroundY + 0.8F) << "come down to it";
}

INSTANTIATE_TEST_SUITE_P(Events, SandboxEventFigure,
                         ::testing::Values("Rescued Girl", "Commando", "Tank Commander", "Drone Pilot", "Secret Agent",
                                           "Sheriff"),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a parameter's name, so "Tank
                             // Commander" becomes "TankCommander".
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace tarvelo
