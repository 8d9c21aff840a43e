#include "support/velkin_play.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr double PanelSeconds = 1.4;
constexpr Vec2 EmptySpot{900, 300};
constexpr double AfterShotSeconds = 0.6;

}  // namespace

LevelState VelkinPlay::State() { return CurrentLevel().StatesPresenter()->CurrentState(); }

PlayerCharacterPresenter& VelkinPlay::Runner() { return *Find<PlayerCharacterPresenter>(); }

int VelkinPlay::EnemiesAlive() {
    return static_cast<int>(std::ranges::count_if(Objects().FindAll<EnemyCharacterPresenter>(),
                                                  [](const auto& enemy) { return enemy->IsAlive(); }));
}

int VelkinPlay::SavedLevel() { return Master().SessionProgressService().VelkinEventData().CurrentLevel; }

void VelkinPlay::OpenLevel(int index) {
    player.Open("Menu");
    shell::VelkinEventData data;
    data.CurrentLevel = index;
    Master().SessionProgressService().SetVelkinEventData(data);
    player.Open("VelkinMode");
}

void VelkinPlay::Start() {
    player.Wait(PanelSeconds);
    player.Tap("Start");
}

void VelkinPlay::Tap() { player.Tap(EmptySpot); }

bool VelkinPlay::IsAimedAtEnemy() {
    const PlayerWeapon& weapon = *Runner().Weapon();
    const Vec2 from = weapon.ShootPoint()->Position();
    const Vec2 line = weapon.ShootDirection()->Position() - from;
    const auto hit = Physics().Raycast(from, line, PhysicsWorld::Unlimited, {LayerMask::All(), Triggers::Skip});
    if (!hit) return false;
    const Ref<EnemyCharacterPresenter> enemy = hit->Collider->Object().GetComponent<EnemyCharacterPresenter>();
    return enemy && enemy->IsAlive();
}

void VelkinPlay::PlayThrough(double seconds) {
    const double end = Time().RealNow() + seconds;
    while (Time().RealNow() < end) {
        const LevelState state = State();
        if (state == LevelState::Win || state == LevelState::Loose) return;
        if (state == LevelState::Shoot && IsAimedAtEnemy() && Runner().Weapon()->Clip().BulletCount() > 0) {
            Tap();
            // Until the bullet has had time to land.
            player.Wait(AfterShotSeconds);
        } else {
            player.RunFrames(1);
        }
    }
}

}  // namespace tarvelo::velkin
