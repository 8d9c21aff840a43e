#include "support/drumfire_play.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/terrain/digable_terrain.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr double IntroSeconds = 2.8;
constexpr float PixelsPerUnit = 1 / (1.2F / 60);  // of the aim stick: its speed, a frame at a time
constexpr float StepPixels = 12;
constexpr double TurnLimit = 40;  // seconds
constexpr float BarrelLength = 1.95F;
constexpr float FullPowerDistance = 5;
constexpr float ProjectileSpeed = 20;

}  // namespace

Game& DrumfireThumb::Duel() { return *engine::Objects().Find<Game>(); }
PlayerTank& DrumfireThumb::Player() { return *engine::Objects().Find<PlayerTank>(); }
EnemyTank& DrumfireThumb::Enemy() { return *engine::Objects().Find<EnemyTank>(); }
Tank& DrumfireThumb::PlayerTankBody() { return Player().Tank(); }
Tank& DrumfireThumb::EnemyTankBody() { return Enemy().Tank(); }

std::string DrumfireThumb::Terrain() {
    for (const Ref<DigableTerrain>& terrain : Objects().FindAll<DigableTerrain>()) {
        if (terrain->IsDigable()) return terrain->Object().Name();
    }
    return "";
}

bool DrumfireThumb::IsOver() {
    const GameState state = Duel().State();
    return state == GameState::PlayerWin || state == GameState::EnemyWin;
}

void DrumfireThumb::OpenDuel(int levelsSinceBoss, std::uint64_t seed, int levelsWon) {
    _player.Open("Menu");
    shell::TankBattleData data;
    data.TankBattleEventLevelCompleted = levelsSinceBoss;
    data.TankBattleEventLevelCompletedLooped = levelsWon;
    shell::CompositeMaster::Instance()->SessionProgressService().SetTankBattleData(data);
    Random() = RandomSource(seed);
    _player.Open("Drumfire", shell::GameMode::Drumfire);
}

void DrumfireThumb::WaitForControls() {
    for (double waited = 0; waited < IntroSeconds && !_player.IsShown("FireButton"); waited += 0.1) _player.Wait(0.1);
}

void DrumfireThumb::AimAt(Vec2 offset) {
    const Ref<GameObject> target = Player().Object().Find("AimTarget");
    // The target hangs under the tank, which tilts with the ground.
    offset = Player().Object().ToLocal(Player().Object().Position() + offset);
    const Vec2 stick = _player.Reach("AimStick");
    Vec2 finger = stick;
    _player.Down(finger, 1);
    for (int step = 0; step < 400; ++step) {
        const Vec2 gap = offset - target->LocalPosition();
        if (gap.Length() < 0.02F) break;
        // Screen y runs down.
        const Vec2 move = Vec2{gap.X, -gap.Y} * PixelsPerUnit;
        finger = finger + (move.Length() > StepPixels ? move.Normalized() * StepPixels : move);
        _player.Move(finger, 1);
    }
    // The barrel follows a drag one step late: a last twitch brings it along.
    _player.Move(finger + Vec2{1, 0}, 1);
    _player.Move(finger, 1);
    _player.Up(1);
}

Vec2 DrumfireThumb::SolveFor(Vec2 point) const {
    const Tank& tank = Player().Tank();
    const ProjectileMovement& movement = tank.CurrentProjectile().Prototype().Movement();
    const Vec2 origin = Player().Object().Position();
    const Vec2 pivot = tank.Barrel().Object().Position();
    const float side = point.X >= origin.X ? 1.0F : -1.0F;
    Vec2 best{3 * side, 3};
    float nearest = std::numeric_limits<float>::max();
    // A path that meets the ground or water before the target is no good, as the finger learns.
    const QueryFilter blocking{LayerMask::Of({Physics().Layer("Ground"), Physics().Layer("Default")})};
    for (float angle = 30; angle <= 80; angle += 2) {
        for (float reach = 1.5F; reach <= FullPowerDistance; reach += 0.1F) {
            const Vec2 direction = Vec2::FromAngle(side > 0 ? angle : 180 - angle);
            Vec2 shell = pivot + direction * BarrelLength;
            const float power = ProjectileSpeed * Clamp01(reach / FullPowerDistance);
            for (float elapsed = 0; elapsed < movement.LifeTime; elapsed += Clock::FixedDelta) {
                const Vec2 step = movement.GetNextPosition(elapsed, power, direction, 1);
                const auto hit = Physics().Raycast(shell, step, step.Length(), blocking);
                shell = hit ? hit->Point : shell + step;
                const float miss = (shell - point).Length();
                if (miss < nearest) {
                    nearest = miss;
                    best = direction * reach;
                }
                if (hit || shell.Y < point.Y - 1) break;
            }
        }
    }
    return best;
}

void DrumfireThumb::Fire() { _player.Tap("FireButton"); }

void DrumfireThumb::Drive(float direction, double seconds) {
    const Vec2 stick = _player.Reach("MoveStick");
    _player.Down(stick, 2);
    _player.Move(stick + Vec2{direction * 150, 0}, 2);
    _player.Wait(seconds);
    _player.Up(2);
}

void DrumfireThumb::WaitForTurn() {
    for (double waited = 0; waited < TurnLimit; waited += 0.2) {
        _player.Wait(0.2);
        if (IsOver() && _player.IsShown("Continue")) return;
        if (!IsOver() && Duel().State() == GameState::PlayerTurn && PlayerTankBody().IsItsTurn() &&
            _player.IsShown("FireButton")) {
            _player.Wait(0.6);  // the camera's way back
            return;
        }
    }
}

int DrumfireThumb::FightToTheEnd(int maxShots) {
    int shots = 0;
    while (!IsOver() && shots < maxShots) {
        AimAt(SolveFor(Enemy().Object().Position() + Vec2{0, 0.4F}));
        Fire();
        ++shots;
        WaitForTurn();
    }
    return shots;
}

}  // namespace tarvelo::drumfire
