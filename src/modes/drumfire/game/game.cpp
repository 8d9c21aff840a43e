/*
 * Runs the duel by listening to both tanks: a shot moves the camera to the shell, and the end of a
 * turn either ends the game or starts the other side's turn. Construct wires the events and plays
 * the camera intro. The same sequence object is later refilled for the enemy's turn, and each shot
 * kills whatever it is playing.
 */
#include "modes/drumfire/game/game.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/drumfire/camera/camera_noise_shake.h"
#include "modes/drumfire/game/enumerator_sequance.h"
#include "modes/drumfire/hud/hud.h"
#include "modes/drumfire/levels/value_handler.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

// Defined here, where the sequence types are complete, because the unique pointers in the header
// only know their names.
Game::Game() = default;
Game::~Game() = default;

void Game::Describe(Fields& fields) { fields.Required("cameraMovement", _cameraMovement); }

void Game::Construct(Tank& playerTank, Tank& enemyTank, HUD& hud, bool isBossLevel, ICount& levelCount) {
    _levelCount = &levelCount;
    _isBossLevel = isBossLevel;
    _playerTank = playerTank;
    _enemyTank = enemyTank;
    _hud = hud;
    _hud->HidePlayerControll();

    playerTank.OnEndTurn.Subscribe(this, &Game::OnPlayerTurnEnd);
    playerTank.OnShoot.Subscribe(_hud.Get(), &HUD::HidePlayerControll);
    playerTank.OnShoot.Subscribe(this, &Game::OnPlayerShoot);
    enemyTank.OnShoot.Subscribe(this, &Game::OnEnemyShoot);
    enemyTank.OnEndTurn.Subscribe(this, &Game::OnEnemyTurnEnd);

    // The player's turn begins before the intro is over; only the controls stay hidden until the
    // camera is back.
    playerTank.StartTurn();

    // The routines run on another object, so they capture these references and not this game.
    const Ref<CameraMovement> camera = _cameraMovement;
    const Ref<GameObject> enemy = enemyTank.Object();
    const Ref<GameObject> player = playerTank.Object();
    _sequanceBuilder = std::make_unique<SequanceBuilder>();
    _sequanceBuilder->AddEnumerator([camera, enemy] { return camera->TransitioningToTarget(enemy); })
        .AddWait(IntroWait)
        .AddEnumerator([camera, player] { return camera->TransitioningToTarget(player); });
    _enumeratorSequance = _sequanceBuilder->Build();
    _enumeratorSequance->Start([hud = _hud] {
        // The HUD may be gone by the time the intro ends.
        if (hud) hud->ShowPlayerControll();
    });
    _isConstructed = true;
}

// Asked at the end of both turns before anything is handed over; true means the game is decided
// and the next turn must not start.
bool Game::EndsGame() {
    // The enemy is looked at first: a shell that destroys both tanks is the player's win.
    if (_enemyTank->Health()->Current <= 0) {
        OnPlayerWin(*_enemyTank, true);
        return true;
    }
    if (_playerTank->Health()->Current <= 0) {
        OnEnemyWin(*_playerTank, true);
        return true;
    }
    return false;
}

void Game::OnPlayerTurnEnd() {
    if (EndsGame()) return;
    const Ref<CameraMovement> camera = _cameraMovement;
    const Ref<GameObject> enemy = _enemyTank->Object();
    // The camera glides to the enemy and then follows it until the enemy's shot kills the
    // sequence.
    _enumeratorSequance->AddEnumerator([camera, enemy] { return camera->TransitioningToTarget(enemy); });
    _enumeratorSequance->AddEnumerator([camera, enemy] { return camera->FollowingTarget(enemy); });
    _enumeratorSequance->Start();
    _enemyTank->StartTurn();
    _state = GameState::EnemyTurn;
    _hud->HidePlayerControll();
}

void Game::OnEnemyTurnEnd() {
    if (EndsGame()) return;
    _cameraMovement->TransitToTarget(_playerTank->Object());
    _playerTank->StartTurn();
    _state = GameState::PlayerTurn;
    _hud->ShowPlayerControll();
}

void Game::FollowShell(Tank& shooter) {
    // Killed first, so that the intro or the following no longer competes with the shell for the
    // camera.
    _enumeratorSequance->Kill();
    if (const Ref<Projectile> shell = shooter.LaunchedProjectile()) _cameraMovement->FollowTarget(shell->Object());
}

void Game::OnPlayerShoot() { FollowShell(*_playerTank); }

void Game::OnEnemyShoot() { FollowShell(*_enemyTank); }

void Game::OnPlayerWin(Tank& looseTank, bool wait) {
    OnGameEnd(GameState::PlayerWin, looseTank, wait);
    // The win is counted at once, while the end screen still waits for the loser's death.
    _levelCount->Increase(1, true);
    // Reported with the count, so that leaving before the screen opens loses nothing.
    if (_isBossLevel) _hud->OnBossWinCounted();
    OnWin();
}

void Game::OnEnemyWin(Tank& looseTank, bool wait) {
    OnGameEnd(GameState::EnemyWin, looseTank, wait);
    OnLose();
}

void Game::OnGameEnd(GameState state, Tank& looseTank, bool wait) {
    _state = state;
    const bool isPlayerWin = state == GameState::PlayerWin;
    if (!wait) {
        _hud->OnGameEnd(isPlayerWin, _isBossLevel);
        return;
    }
    StartCoroutine(Delaying(looseTank, isPlayerWin));
}

Routine Game::Delaying(Ref<Tank> looseTank, bool isPlayerWin) {
    // A tank that has already been destroyed counts as done, so the end screen still opens after
    // the delay.
    co_await Until([looseTank] { return !looseTank || looseTank->IsDyingOver(); });
    co_await Seconds(Delay);
    _hud->OnGameEnd(isPlayerWin, _isBossLevel);
}

}  // namespace tarvelo::drumfire
