/*
 * Moves the boss's root step by step in coroutines that wait for the next fixed step. Go starts a
 * walk towards the player and FarAwayToPlayer the way back, and both stop the walk before them.
 * Arrival goes through OnTargetReached, which clears _isMoving, the flag that BossAttacker waits
 * on. The health must be set before a walk starts, since the loops read it unchecked.
 */
#include "modes/tolvern/boss/boss_enemy_movement.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "modes/tolvern/boss/boss_enemy_animator.h"
#include "modes/tolvern/boss/boss_enemy_health.h"
#include "modes/tolvern/enemies/enemy_movement.h"
#include "modes/tolvern/scene/interfaces.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::tolvern {

using namespace engine;

void BossEnemyMovement::Describe(Fields& fields) {
    fields.Required("root", _root);
    fields.Optional("directionForward", _directionForward);
    fields.Optional("directionBack", _directionBack);
    fields.Optional("speed", _speed);
    fields.Optional("attackDistance", _attackDistance);
    fields.Optional("minDistance", _minDistance);
}

void BossEnemyMovement::Construct(IPlayer& player, BossEnemyAnimator& animator, shell::ICoroutine& coroutine) {
    _player = &player;
    _animator = &animator;
    _coroutine = &coroutine;
    _currentSpeed = _speed;
}

void BossEnemyMovement::StartMove() {
    // The player's position is taken once, so the walk doesn't follow a player who moves on.
    Go(_player->Transform().Position(), _minDistance, _directionForward, BossMoveState::Start);
}

void BossEnemyMovement::CloseToPlayer() {
    Go(_player->Transform().Position(), _attackDistance, _directionForward, BossMoveState::Close);
}

void BossEnemyMovement::FarAwayToPlayer() {
    StopMove();
    _state = BossMoveState::Far;
    _current = _coroutine->StartCoroutine(Retreat(_directionBack));
    _animator->Walk();
}

void BossEnemyMovement::Go(Vec2 target, float threshold, Vec2 direction, BossMoveState state) {
    StopMove();
    _state = state;
    _current = _coroutine->StartCoroutine(Walking(target, threshold, direction));
    _animator->Walk();
}

Routine BossEnemyMovement::Walking(Vec2 target, float threshold, Vec2 direction) {
    _isMoving = true;
    // When a head falls the presenter swaps _health for the next one, so the walk goes on and ends
    // here only with the last head.
    while (!_health->IsDead()) {
        StepAlong(*_root, direction, _currentSpeed);
        if (shell::Distance::GetDistanceX(_root->Position(), target) <= threshold) {
            OnTargetReached();
            co_return;
        }
        co_await NextFixedStep();
    }
}

Routine BossEnemyMovement::Retreat(Vec2 direction) {
    // Back until it is at its spot or past it, or it would walk out of the field.
    _isMoving = true;
    const bool startsRight = _origPosition.X > _root->Position().X;
    while (!_health->IsDead()) {
        const float gap = _origPosition.X - _root->Position().X;
        // The sign of the gap shows when the spot is passed. From x = 2 back to 5 the gap starts
        // at 3; a step to 5.01 makes it -0.01, the sign flips and the walk ends. Testing for 0
        // alone would miss a step that jumps over the spot.
        if (gap == 0 || (gap > 0) != startsRight) {
            OnTargetReached();
            co_return;
        }
        StepAlong(*_root, direction, _currentSpeed);
        co_await NextFixedStep();
    }
}

void BossEnemyMovement::OnTargetReached() {
    // The first arrival fixes the spot that later retreats return to; afterwards _hasReady keeps
    // it from being overwritten by the place of a strike.
    if (!std::exchange(_hasReady, true)) _origPosition = _root->Position();
    _animator->Idle();
    _current = nullptr;
    _isMoving = false;
}

void BossEnemyMovement::StopMove() {
    // _isMoving keeps its value here; the walk that replaces this one sets it again.
    if (_current) _coroutine->StopCoroutine(_current);
}

void BossEnemyMovement::OnPlayerRevived() {
    LogInfo("{}", EnumName(_state));
    // The state stays Close from the walk in until the retreat begins, so this also covers a boss
    // that already stands at the player.
    if (_state == BossMoveState::Close) FarAwayToPlayer();
}

}  // namespace tarvelo::tolvern
