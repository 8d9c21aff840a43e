/*
 * Drives the gunner scene by taps alone, since the gun does its own aiming. OpenLevel saves the
 * level's index before the scene opens, Start gets past the first panel, and PlayThrough then
 * reads the level's state and the gun's line frame by frame to choose when to tap. FireAt goes
 * round the finger and launches a bullet directly.
 */
#include "support/velkin_play.h"

#include <algorithm>
#include <cmath>

#include "driver/aims.h"
#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/velkin/weapons/projectile.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr double PanelSeconds = 1.4;
constexpr Vec2 EmptySpot{900, 300};
constexpr double AfterShotSeconds = 1.5;

}  // namespace

LevelState VelkinThumb::State() { return CurrentLevel().StatesPresenter()->CurrentState(); }

PlayerCharacterPresenter& VelkinThumb::Runner() { return *engine::Objects().Find<PlayerCharacterPresenter>(); }

int VelkinThumb::EnemiesAlive() {
    return static_cast<int>(std::ranges::count_if(Objects().FindAll<EnemyCharacterPresenter>(),
                                                  [](const auto& enemy) { return enemy->IsAlive(); }));
}

int VelkinThumb::SavedLevel() {
    return shell::CompositeMaster::Instance()->SessionProgressService().VelkinEventData().CurrentLevel;
}

void VelkinThumb::OpenLevel(int index) {
    _player.Open("Menu");
    // Starts from fresh data, so every field but CurrentLevel is saved with its default.
    shell::VelkinEventData data;
    data.CurrentLevel = index;
    shell::CompositeMaster::Instance()->SessionProgressService().SetVelkinEventData(data);
    _player.Open("VelkinMode");
}

void VelkinThumb::Start() {
    _player.Wait(PanelSeconds);
    _player.Tap("Start");
}

void VelkinThumb::Tap() { _player.Tap(EmptySpot); }

void VelkinThumb::FireAt(Vec2 from, Vec2 to) {
    const Template<PlayerProjectile> bullet("modes/velkin/player/bullet");
    // Only the direction counts, not the distance: from {0, 0} to {3, 4} launches along {0.6,
    // 0.8}.
    Instantiate(bullet, from)->Launch((to - from).Normalized());
}

bool VelkinThumb::IsOnScreen(Vec2 point) { return Camera::Main()->View().Contains(point); }

bool VelkinThumb::IsAimedAtEnemy() { return driver::IsAimedAtEnemy(*Runner().Weapon()); }

void VelkinThumb::PlayThrough(double seconds) {
    const double end = Time().RealNow() + seconds;
    // Ends without a verdict when the time is up, so callers have to read State() to learn how the
    // level went.
    while (Time().RealNow() < end) {
        const LevelState state = State();
        if (state == LevelState::Win || state == LevelState::Loose) return;
        // An empty clip holds the tap back even with an enemy in line.
        if (state == LevelState::Shoot && IsAimedAtEnemy() && Runner().Weapon()->Clip().BulletCount() > 0) {
            Tap();
            // Until the bullet has landed, as a player would watch it.
            std::ignore =
                _player.WaitUntil([] { return !engine::Objects().Find<PlayerProjectile>(); }, AfterShotSeconds);
        } else {
            // The game has to move on between two looks, or neither the state nor the gun's line
            // would change.
            _player.RunFrames(1);
        }
    }
}

}  // namespace tarvelo::velkin
