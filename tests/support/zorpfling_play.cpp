#include "support/zorpfling_play.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/tutorial/zorp_tutorial.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr int PullSteps = 6;  // frames of the finger's way back
constexpr engine::Vec2 EmptySky{1100, 150};

}  // namespace

void ZorpflingPlay::OpenLevel(int next, int wonInAll) {
    player.Open("Menu");
    shell::ZorpflingData data;
    data.ZorpflingEventLevelCompleted = next;
    data.ZorpflingEventLevelCompletedLooped = wonInAll < 0 ? next : wonInAll;
    Master().SessionProgressService().SetZorpflingData(data);
    Preferences().SetString(ZorpTutorial::FirtsTutor, std::string(ZorpTutorial::FirtsTutor));
    Preferences().SetString(ZorpTutorial::SecondTutor, std::string(ZorpTutorial::SecondTutor));
    player.Open("Zorpfling");
    WaitForTheDrone();
}

void ZorpflingPlay::OpenFirstTime() {
    player.Open("Menu");
    player.Open("Zorpfling");
}

void ZorpflingPlay::WaitForTheDrone() {
    EXPECT_TRUE(player.WaitUntil([] { return Find<SlingShotPresenter>()->SlingShotContainer().IsReady(); }, 5));
}

Vec2 ZorpflingPlay::LaunchPoint() { return Find<SlingShotPresenter>()->Point()->Position(); }

void ZorpflingPlay::Pull(float angle, float length) {
    const Vec2 start = LaunchPoint();
    const Vec2 back = -Vec2::FromAngle(angle) * length;
    player.Down(player.ToScreen(start));
    for (int step = 1; step <= PullSteps; ++step) {
        player.Move(player.ToScreen(start + back * (static_cast<float>(step) / PullSteps)));
    }
}

void ZorpflingPlay::Throw(float angle, float length, double tapAfter) {
    Pull(angle, length);
    player.Up();
    if (tapAfter < 0) return;
    player.Wait(tapAfter);
    TapAnywhere();
}

void ZorpflingPlay::TapAnywhere() { player.Tap(EmptySky); }

int ZorpflingPlay::ToiletsAlive() {
    const auto enemies = Objects().FindAll<ZorpEnemyPresenter>();
    return static_cast<int>(std::ranges::count_if(
        enemies, [](const Ref<ZorpEnemyPresenter>& enemy) { return !enemy->ZorpDestructable().IsDead(); }));
}

bool ZorpflingPlay::IsWon() const { return player.IsShown("Next") || player.IsShown("UnlockedText"); }

bool ZorpflingPlay::IsOver() const { return IsWon() || player.IsShown("Retry"); }

}  // namespace tarvelo::zorpfling
