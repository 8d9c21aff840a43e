#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class EnemyAnimator;
class EnemyHealth;
class IPlayer;

/// What the walker's and the mutant's ways of coming on share: their wiring, and how a hit sets them back, with a
/// push out and back while they stand and a stumble that slows them while they walk.
class EnemyMovementBase : public engine::Tracked {
public:
    virtual ~EnemyMovementBase() = default;

    void Describe(engine::Fields& fields);
    /// Wires it and sets it off.
    void Construct(IPlayer& player, const EnemyHealth& health, EnemyAnimator& animator, shell::ICoroutine& coroutine,
                   std::function<void()> onTargetReached);

    virtual void StartMove() = 0;
    /// Leaves it as walking, though it stands.
    void StopMove();
    void OnDamaged();

    bool IsWalking() const { return _isWalking; }
    float CurrentSpeed() const { return _currentSpeed; }

protected:
    EnemyMovementBase(float speed, float minDistance) : _speed(speed), _minDistance(minDistance) {}

    engine::Ref<engine::GameObject> _root;
    float _speed;
    float _minDistance;
    float _throwForce = -1;
    const EnemyHealth* _health = nullptr;
    EnemyAnimator* _animator = nullptr;
    std::function<void()> _onTargetReached;
    engine::Ref<engine::Coroutine> _current;
    shell::ICoroutine* _coroutine = nullptr;
    IPlayer* _player = nullptr;
    float _currentSpeed = 0;
    bool _isWalking = false;  // also while stopped, until it arrives or dies

private:
    engine::Ref<engine::Tween> _sequence;
    engine::Ref<engine::Tween> _tween;
};

/// Walks along its direction until it is near enough to the figure in x. A hit sets it back.
class EnemyMovement : public EnemyMovementBase {
public:
    EnemyMovement() : EnemyMovementBase(2, 5) {}

    void Describe(engine::Fields& fields);
    void StartMove() override;

private:
    engine::Routine Walking();

    engine::Vec2 _direction{-1, 0};
};

/// Moves a root along its own axes by a direction, for one physics step.
void StepAlong(engine::GameObject& root, engine::Vec2 direction, float speed);

}  // namespace tarvelo::tolvern
