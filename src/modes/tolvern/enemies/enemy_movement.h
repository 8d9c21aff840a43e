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

/// Walks along its direction until it is near enough to the figure in x. A hit sets it back.
class EnemyMovement : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(IPlayer& player, const EnemyHealth& health, EnemyAnimator& animator, shell::ICoroutine& coroutine,
                   std::function<void()> onTargetReached);

    void StartMove();
    /// Leaves it as walking, though it stands.
    void StopMove();
    void OnDamaged();

    bool IsWalking() const { return _isWalking; }
    float CurrentSpeed() const { return _currentSpeed; }

private:
    engine::Routine Walking();

    engine::Ref<engine::GameObject> _root;
    engine::Vec2 _direction{-1, 0};
    float _speed = 2;
    float _minDistance = 5;  // squared
    float _throwForce = -1;
    const EnemyHealth* _health = nullptr;
    EnemyAnimator* _animator = nullptr;
    std::function<void()> _onTargetReached;
    engine::Ref<engine::Coroutine> _current;
    engine::Ref<engine::Tween> _sequence;
    engine::Ref<engine::Tween> _tween;
    shell::ICoroutine* _coroutine = nullptr;
    IPlayer* _player = nullptr;
    float _currentSpeed = 0;
    bool _isWalking = false;  // also while stopped, until it arrives or dies
};

/// Moves a root along its own axes by a direction, for one physics step.
void StepAlong(engine::GameObject& root, engine::Vec2 direction, float speed);

}  // namespace tarvelo::tolvern
