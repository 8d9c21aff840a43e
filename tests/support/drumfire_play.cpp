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

Game& DrumfirePlay::Duel() { return *Find<Game>(); }
PlayerTank& DrumfirePlay::Player() { return *Find<PlayerTank>(); }
EnemyTank& DrumfirePlay::Enemy() { return *Find<EnemyTank>(); }
Tank& DrumfirePlay::PlayerTankBody() { return Player().Tank(); }
Tank& DrumfirePlay::EnemyTankBody() { return Enemy().Tank(); }

std::string DrumfirePlay::Terrain() {
    for (const Ref<DigableTerrain>& terrain : Objects().FindAll<DigableTerrain>()) {
        if (terrain->IsDigable()) return terrain->Object().Name();
    }
    return "";
}

bool DrumfirePlay::IsOver() {
    const GameState state = Duel().State();
    return state == GameState::PlayerWin || state == GameState::EnemyWin;
}

void DrumfirePlay::OpenDuel(int levelsSinceBoss, std::uint64_t seed, int levelsWon) {
    player.Open("Menu");
    shell::TankBattleData data;
    data.TankBattleEventLevelCompleted = levelsSinceBoss;
    data.TankBattleEventLevelCompletedLooped = levelsWon;
    Master().SessionProgressService().SetTankBattleData(data);
    Random() = RandomSource(seed);
    player.Open("Drumfire", shell::GameMode::Drumfire);
}

void DrumfirePlay::WaitForControls() {
    for (double waited = 0; waited < IntroSeconds && !player.IsShown("FireButton"); waited += 0.1) player.Wait(0.1);
}

void DrumfirePlay::AimAt(Vec2 offset) {
    const Ref<GameObject> target = Player().Object().Find("AimTarget");
    // The target hangs under the tank, which tilts with the ground.
    offset = Player().Object().ToLocal(Player().Object().Position() + offset);
    const Vec2 stick = player.Reach("AimStick");
    Vec2 finger = stick;
    player.Down(finger, 1);
    for (int step = 0; step < 400; ++step) {
        const Vec2 gap = offset - target->LocalPosition();
        if (gap.Length() < 0.02F) break;
        // Screen y runs down.
        const Vec2 move = Vec2{gap.X, -gap.Y} * PixelsPerUnit;
        finger = finger + (move.Length() > StepPixels ? move.Normalized() * StepPixels : move);
        player.Move(finger, 1);
    }
    // The barrel follows a drag one step late: a last twitch brings it along.
    player.Move(finger + Vec2{1, 0}, 1);
    player.Move(finger, 1);
    player.Up(1);
}

Vec2 DrumfirePlay::SolveFor(Vec2 point) const {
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

void DrumfirePlay::Fire() { player.Tap("FireButton"); }

void DrumfirePlay::Drive(float direction, double seconds) {
    const Vec2 stick = player.Reach("MoveStick");
    player.Down(stick, 2);
    player.Move(stick + Vec2{direction * 150, 0}, 2);
    player.Wait(seconds);
    player.Up(2);
}

void DrumfirePlay::WaitForTurn() {
    for (double waited = 0; waited < TurnLimit; waited += 0.2) {
        player.Wait(0.2);
        if (IsOver() && player.IsShown("Continue")) return;
        if (!IsOver() && Duel().State() == GameState::PlayerTurn && PlayerTankBody().IsItsTurn() &&
            player.IsShown("FireButton")) {
            player.Wait(0.6);  // the camera's way back
            return;
        }
    }
}

int DrumfirePlay::FightToTheEnd(int maxShots) {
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
