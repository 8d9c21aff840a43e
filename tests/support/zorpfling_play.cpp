/*
 * Works the slingshot by dragging from the launch point and letting go. OpenLevel prepares
 * progress and tutorial marks before the scene opens, then waits for a drone, because a pull needs
 * one on the sling. Throw is a Pull with a release and, if asked, a later tap. The end of a level
 * is read from the panel's visible entries.
 */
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

void ZorpflingThumb::OpenLevel(int next, int wonInAll) {
    _player.Open("Menu");
    shell::ZorpflingData data;
    data.ZorpflingEventLevelCompleted = next;
    // OpenLevel(2) writes 2 to both fields; OpenLevel(2, 9) writes 2 and 9.
    data.ZorpflingEventLevelCompletedLooped = wonInAll < 0 ? next : wonInAll;
    shell::CompositeMaster::Instance()->SessionProgressService().SetZorpflingData(data);
    Preferences().SetString(ZorpTutorial::FirtsTutor, std::string(ZorpTutorial::FirtsTutor));
    Preferences().SetString(ZorpTutorial::SecondTutor, std::string(ZorpTutorial::SecondTutor));
    _player.Open("Zorpfling");
    WaitForTheDrone();
}

void ZorpflingThumb::OpenFirstTime() {
    // Writes no progress and no tutorial marks, and does not wait for a drone, so a test that
    // throws has to do so itself.
    _player.Open("Menu");
    _player.Open("Zorpfling");
}

void ZorpflingThumb::WaitForTheDrone() {
    EXPECT_TRUE(_player.WaitUntil(
        [] { return engine::Objects().Find<SlingShotPresenter>()->SlingShotContainer().IsReady(); }, 5));
}

Vec2 ZorpflingThumb::LaunchPoint() { return engine::Objects().Find<SlingShotPresenter>()->Point()->Position(); }

void ZorpflingThumb::Pull(float angle, float length) {
    const Vec2 start = LaunchPoint();
    // The finger goes opposite to the throw: angle 0 and length 1.3 end 1.3 units left of the
    // launch point.
    const Vec2 back = -Vec2::FromAngle(angle) * length;
    _player.Down(_player.ToScreen(start));
    for (int step = 1; step <= PullSteps; ++step) {
        // The cast matters, as 1 / 6 in whole numbers is 0 and the pull would come in one jump at
        // the last step.
        _player.Move(_player.ToScreen(start + back * (static_cast<float>(step) / PullSteps)));
    }
}

void ZorpflingThumb::Throw(float angle, float length, double tapAfter) {
    Pull(angle, length);
    _player.Up();
    // A tapAfter of 0 still taps, right after the release.
    if (tapAfter < 0) return;
    _player.Wait(tapAfter);
    TapAnywhere();
}

void ZorpflingThumb::TapAnywhere() { _player.Tap(EmptySky); }

int ZorpflingThumb::ToiletsAlive() {
    const auto enemies = Objects().FindAll<ZorpEnemyPresenter>();
    return static_cast<int>(std::ranges::count_if(
        enemies, [](const Ref<ZorpEnemyPresenter>& enemy) { return !enemy->ZorpDestructable().IsDead(); }));
}

bool ZorpflingThumb::IsWon() const { return _player.IsShown("Next") || _player.IsShown("UnlockedText"); }

bool ZorpflingThumb::IsOver() const { return IsWon() || _player.IsShown("Retry"); }

}  // namespace tarvelo::zorpfling
