/*
 * Moves an enemy's root in physics steps until it is near the player, then reports the arrival
 * through a callback. Construct wires the parts and starts the walk; StartMove can start it anew
 * after StopMove. Hits go through OnDamaged, which picks its reaction by _isWalking, while the
 * walking routine reads _currentSpeed afresh at every step.
 */
#include "modes/tolvern/enemies/enemy_movement.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/tolvern/enemies/enemy_animator.h"
#include "modes/tolvern/enemies/enemy_health.h"
#include "modes/tolvern/scene/interfaces.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float PushTime = 0.5F;     // seconds out, and as many back
constexpr float SlowTime = 0.2F;     // seconds at the hit's speed
constexpr float RecoverTime = 0.5F;  // seconds back to its own

}  // namespace

void StepAlong(GameObject& root, Vec2 direction, float speed) {
    // The axes are the root's own, so turning the root turns its path. The direction is not
    // normalised: a longer one moves it faster.
    const Vec2 step = (root.Right() * direction.X + root.Up() * direction.Y) * speed * Clock::FixedDelta;
    root.SetPosition(root.Position() + step);
}

void EnemyMovementBase::Describe(Fields& fields) {
    fields.Required("root", _root);
    fields.Optional("speed", _speed);
    fields.Optional("minDistance", _minDistance);
    fields.Optional("throwForce", _throwForce);
}

void EnemyMovementBase::Construct(IPlayer& player, const EnemyHealth& health, EnemyAnimator& animator,
                                  shell::ICoroutine& coroutine, std::function<void()> onTargetReached) {
    _player = &player;
    _health = &health;
    _animator = &animator;
    _coroutine = &coroutine;
    _onTargetReached = std::move(onTargetReached);
    _currentSpeed = _speed;
    // Comes last, since the walk needs the speed and may call back on arrival at once.
    StartMove();
}

void EnemyMovementBase::StopMove() {
    if (_current) _coroutine->StopCoroutine(_current);
}

void EnemyMovementBase::OnDamaged() {
    if (!_isWalking) {
        // Finishes the last push before x is read; a place read in mid-push would become the one
        // to return to.
        TweenFactory::Complete(_sequence);
        const float x = _root->Position().X;
        TweenSequence& push = Tweens(this).Sequence();
        // With a force of -1, a root at x 4 goes to 5 and back to 4.
        push.Then(Tweens(this).MoveX(_root, x - _throwForce, PushTime).Eased(Ease::OutSine))
            .Then(Tweens(this).MoveX(_root, x, PushTime));
        _sequence = push;
        return;
    }
    TweenFactory::Complete(_tween);
    // Set after the old tween is completed, which could otherwise write over it. From -1 the
    // walker backs away for 0.2 seconds, then eases up to its own speed over 0.5.
    _currentSpeed = _throwForce;
    _tween = Tweens(this).Field(_currentSpeed, _speed, RecoverTime).Delay(SlowTime).Eased(Ease::OutQuad);
}

void EnemyMovement::Describe(Fields& fields) {
    // Describe is not virtual, so the shared fields are read only through this call.
    EnemyMovementBase::Describe(fields);
    fields.Optional("direction", _direction);
}

void EnemyMovement::StartMove() {
    if (_current) _coroutine->StopCoroutine(_current);
    _isWalking = true;
    // Before the routine, which may arrive at once and start an attack.
    _animator->Walk();
    _current = _coroutine->StartCoroutine(Walking());
}

Routine EnemyMovement::Walking() {
    while (true) {
        if (_health->IsDead()) break;
        StepAlong(*_root, _direction, _currentSpeed);
        if (shell::Distance::GetDistanceX(_root->Position(), _player->Transform().Position()) < _minDistance) {
            // Cleared before the callback, so that a hit from then on pushes the enemy as one that
            // stands.
            _current = nullptr;
            _isWalking = false;
            _onTargetReached();
            co_return;
        }
        co_await NextFixedStep();
    }
    _current = nullptr;
    _isWalking = false;
}

}  // namespace tarvelo::tolvern
