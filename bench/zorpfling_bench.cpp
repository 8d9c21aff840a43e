/*
 * Measures the frame costs of the Zorpfling mode while a bomb breaks up a level. The setup stores
 * progress and tutorial keys, opens the mode and spends the first shot; the timed part fires the
 * second, taps in mid-flight and then draws 360 frames. Only those frames go into `costs`, not the
 * aiming or the flight.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "driver/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/preferences.h"
#include "frame_costs.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/tutorial/zorp_tutorial.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr int Citadel = 8;
constexpr double MeasuredSeconds = 6;  // from the bomb's drop until the last fragment has faded

// Pulls from the sling's point against the direction of `angle`, as a slingshot is drawn, so
// `angle` is where the shot is aimed. The wait gives the sling up to five seconds to be ready, and
// its result is dropped: the gesture is made either way.
void Release(driver::Driver& player, float angle, float length) {
    const Ref<zorpfling::SlingShotPresenter> sling = Objects().Find<zorpfling::SlingShotPresenter>();
    (void)player.WaitUntil([&] { return sling->SlingShotContainer().IsReady(); }, 5);
    const Vec2 start = sling->Point()->Position();
    player.Down(player.ToScreen(start));
    player.Move(player.ToScreen(start - Vec2::FromAngle(angle) * length));
    player.Up();
}

/// The citadel while the bombardier's bomb bursts in it and its blocks break and fall: everything but GL.
void BusiestZorpfling(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::ZorpflingData data;
    data.ZorpflingEventLevelCompleted = Citadel;
    shell::CompositeMaster::Instance()->SessionProgressService().SetZorpflingData(data);
    for (const auto key : {zorpfling::ZorpTutorial::FirtsTutor, zorpfling::ZorpTutorial::SecondTutor}) {
        // Stored before the mode opens, each key holding its own name.
        Preferences().SetString(key, std::string(key));
    }
    player.Open("Zorpfling");
    Release(player, 0, 0);  // the triple goes, so that the bombardier comes
    player.Wait(2.5);

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        Release(player, 45, 1.2F);
        player.Wait(1.05);
        player.Tap(Vec2{1100, 150});
        for (int frame = 0; frame < static_cast<int>(MeasuredSeconds * 60); ++frame) {
            RunDrawnFrame(player, costs);
        }
    }
    ReportFrames(state, costs);
    state.counters["bodies"] = static_cast<double>(Physics().BodyCount());
}
BENCHMARK(BusiestZorpfling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
