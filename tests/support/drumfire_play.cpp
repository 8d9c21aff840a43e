/*
 * Plays the tank duel through the driver and reads its state from the world's objects. A duel is
 * opened, its intro waited out, and then each turn is an aim, a shot and a wait.
 */
#include "support/drumfire_play.h"

#include <cmath>

#include "driver/aims.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/terrain/digable_terrain.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/tanks/tank.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr double IntroSeconds = 2.8;
constexpr double TurnLimit = 40;  // seconds

}  // namespace

// These five dereference what they find, so the duel must be open before they are called.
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
    // The progress has to be stored before the duel opens. The seed is set after the menu has
    // opened, so that the menu's own draws do not shift the sequence.
    shell::CompositeMaster::Instance()->SessionProgressService().SetTankBattleData(data);
    Random() = RandomSource(seed);
    _player.Open("Drumfire", shell::GameMode::Drumfire);
}

void DrumfireThumb::WaitForControls() {
    // Returns after the limit even if the button has not appeared.
    for (double waited = 0; waited < IntroSeconds && !_player.IsShown("FireButton"); waited += 0.1) _player.Wait(0.1);
}

// A failed assertion leaves only this function, and the caller goes on.
void DrumfireThumb::AimAt(Vec2 offset) { ASSERT_TRUE(driver::DragTankAim(_player, Player(), offset)); }

Vec2 DrumfireThumb::SolveFor(Vec2 point) const { return driver::TankAimFor(Player(), point); }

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
        // Time passes before the first look, because right after a shot the state may still be
        // that of the player's turn.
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
        // Solved anew each turn, since a tank may have moved. The aim is 0.4 above the enemy's
        // origin.
        AimAt(SolveFor(Enemy().Object().Position() + Vec2{0, 0.4F}));
        Fire();
        ++shots;
        WaitForTurn();
    }
    // A result equal to maxShots does not tell whether the duel ended, so IsOver has to be asked.
    return shots;
}

}  // namespace tarvelo::drumfire
