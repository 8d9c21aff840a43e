/*
 * Plays the ricochet scene with one finger: it goes down near the character's shoulders, aims or
 * draws a path, and fires when lifted. Fire and Draw both end in LetGo, which waits for the
 * outcome of the shot. Once a level is over, WaitOutTheEnd and Continue lead on to the next screen
 * and close an ad if one is shown.
 */
#include "support/pellix_play.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "modes/pellix/enemies/enemy.h"
#include "modes/pellix/levels/level_switcher.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/weapons/bullet_plack.h"
#include "shell/progress/session_progress_service.h"
#include "support/ads.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float FingerDistance = 2.5F;
constexpr float FingerStep = 0.5F;  // in a frame
constexpr double ShotSeconds = 3.2;
constexpr double WindowSeconds = 0.4;

}  // namespace

int PellixPlay::EnemiesAlive() {
    return static_cast<int>(std::ranges::count(Objects().FindAll<Enemy>(), false, &Enemy::IsDead));
}

int PellixPlay::ChargesShown() {
    // A full charge is told from a spent one only by the ending of its sprite's name.
    const auto isFull = [](const Ref<Image>& image) { return image->Sprite().Name().ends_with("-icon"); };
    return static_cast<int>(
        std::ranges::count_if(Find<BulletPlack>()->Object().GetComponentsInChildren<Image>(), isFull));
}

void PellixPlay::OpenLevel(int levelsCompleted, shell::GameMode mode) {
    player.Open("Menu");
    shell::PellixData data;
    // All four counters get the same number, so the level does not depend on which of them the
    // mode reads.
    data.LevelsCompleted = data.EventLevelsCompleted = levelsCompleted;
    data.KnifeEventLevelCompleted = data.GravityGunEventLevelCompleted = levelsCompleted;
    Master().SessionProgressService().SetPellixData(data);

    player.Open("Pellix", mode);
    // Closes the tutorial only for a player without a completed level.
    if (levelsCompleted == 0) CloseTutorial();
}

void PellixThumb::CloseTutorial() { _player.Tap("Got it"); }

void PellixThumb::Aim(float angle) {
    _player.Down(_player.ToScreen(Shoulders() + Vec2::FromAngle(angle) * FingerDistance));
    _player.Wait(0.2);
}

void PellixThumb::Fire(float angle) {
    Aim(angle);
    LetGo();
}

void PellixThumb::Draw(const std::vector<Vec2>& path) {
    Vec2 finger = Shoulders();
    _player.Down(_player.ToScreen(finger));
    for (const Vec2 point : path) {
        // Ends only when the finger is exactly on the point, which the last, shorter step brings
        // about: 1.25 away takes steps of 0.5, 0.5 and 0.25. An empty path just presses and lifts
        // at the shoulders.
        while (finger != point) {
            finger = MoveTowards(finger, point, FingerStep);
            _player.Move(_player.ToScreen(finger));
        }
    }
    LetGo();
}

void PellixThumb::WaitOutTheEnd() {
    _player.Wait(LevelSwitcher::LevelEndDelay + WindowSeconds);
    if (IsAdShown()) CloseAd(_player);
}

void PellixThumb::Continue(std::string_view button) {
    _player.Tap(button);
    _player.Wait(WindowSeconds);
    if (IsAdShown()) CloseAd(_player);
}

Vec2 PellixThumb::Shoulders() { return Level().GetCharacter().Object().Position() + Vec2{0, 2}; }

void PellixThumb::LetGo() {
    _player.Up();
    // Running out of time is no failure here, as a shot need not end the level.
    std::ignore = _player.WaitUntil(IsOver, ShotSeconds);
}

}  // namespace tarvelo::pellix
