/*
 * Declares the boss's walking, which the presenter starts and BossAttacker then steers. Callers
 * start a walk and poll IsMoving, or read State to learn which walk was started last.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "modes/tolvern/scene/tolvern_kinds.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class BossEnemyAnimator;
class IBossEnemyHealth;
class IPlayer;

/// The boss's walks: in to its spot, up to the figure to strike, and back to the spot.
class BossEnemyMovement : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(IPlayer& player, BossEnemyAnimator& animator, shell::ICoroutine& coroutine);
    void SetHealthComponent(const IBossEnemyHealth& health) { _health = &health; }

    void StartMove();
    void CloseToPlayer();
    void FarAwayToPlayer();
    void StopMove();
    void OnTargetReached();
    void OnPlayerRevived();

    bool IsMoving() const { return _isMoving; }
    // Keeps its value after arrival, so it names the last walk and doesn't show that one is
    // running.
    BossMoveState State() const { return _state; }
    engine::Vec2 OrigPosition() const { return _origPosition; }

private:
    void Go(engine::Vec2 target, float threshold, engine::Vec2 direction, BossMoveState state);
    engine::Routine Walking(engine::Vec2 target, float threshold, engine::Vec2 direction);
    engine::Routine Retreat(engine::Vec2 direction);

    engine::Ref<engine::GameObject> _root;
    engine::Vec2 _directionForward{-1, 0};
    engine::Vec2 _directionBack{1, 0};
    float _speed = 1.2F;
    // Compared with the horizontal distance alone; 8 stands for a gap of about 2.83 units.
    float _attackDistance = 8;  // squared
    // 25 stands for a gap of 5 units, so the boss's spot lies further out than its striking place.
    float _minDistance = 25;    // squared
    BossEnemyAnimator* _animator = nullptr;
    engine::Ref<engine::Coroutine> _current;
    const IBossEnemyHealth* _health = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    IPlayer* _player = nullptr;
    // Meaningful once _hasReady is set, at the end of the first walk.
    engine::Vec2 _origPosition;
    float _currentSpeed = 0;
    bool _hasReady = false;
    BossMoveState _state = BossMoveState::None;
    bool _isMoving = false;
};

}  // namespace tarvelo::tolvern
