/*
 * Holds the movement state machine and its player version, which adds the source of the direction.
 * The base only consumes _direction; a derived class supplies it through SetDirection, and the two
 * ticks may run at different rates.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/core/layer_mask.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class GameObject;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class ICharacterAnimator;
class ICharacterFlipper;
class IInput;
class IStatsValue;

// One value stands at a time, whereas Grounded and OnLadder can both be true, as at either end of
// a ladder.
enum class MovementStates { Falling, OnGround, OnLadder, OnLadderTop, OnLadderBottom, AboveHole, Landing };

/// Walks a character through the floors, up and down the ladders and through the holes, by writing its position.
class CharacterMovement {
public:
    virtual ~CharacterMovement() = default;
    void Describe(engine::Fields& fields);
    void Construct(ICharacterAnimator& animator, ICharacterFlipper& flipper, IStatsValue& statsHolder);
    void SetPosition(engine::Vec2 position);
    void FixedTick();

    MovementStates CurrentState() const { return _currentState; }
    // Sensed again by each FixedTick that is not stopped early, so a value written from outside
    // does not last.
    bool Grounded = true;
    bool OnLadder = false;

protected:
    void SetDirection(engine::Vec2 direction) { _direction = direction; }

private:
    void GroundAnimation();

    engine::Ref<engine::RigidBody> Rigidbody;
    engine::LayerMask GroundLayer;
    engine::LayerMask LadderLayer;
    engine::LayerMask HoleLayer;
    int _defaultGravity = 5;
    // Twice the default gravity unless content says otherwise, applied only in the Falling state.
    int _fallingGravity = 10;
    float _radius = 0.1F;
    float _raycastDistance = 0.01F;
    float _runningThreshold = 0.5F;
    // Borrowed from the caller of Construct, as are the next two; they must outlive this object.
    ICharacterAnimator* _animator = nullptr;
    ICharacterFlipper* _flipper = nullptr;
    IStatsValue* _statsHolder = nullptr;
    engine::Vec2 _direction;
    MovementStates _currentState = MovementStates::OnGround;
    // The state before the current step, needed to tell a landing from standing.
    MovementStates _previousState = MovementStates::OnGround;
    bool _onStairsTop = false;
    bool _aboveHole = false;
    bool _isRunning = false;
    // The ladder hit by the upward ray in the last step, null when it missed.
    engine::Ref<engine::GameObject> _ladderTransform;
};

class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;
    virtual bool IsOnLadder() const = 0;
    virtual bool IsOnGround() const = 0;
};

class PlayerMovement : public CharacterMovement, public IPlayerMovement {
public:
    void Construct(IInput& input, ICharacterAnimator& animator, ICharacterFlipper& flipper, IStatsValue& statsHolder);
    /// Every frame: the stick's direction.
    void Tick();
    bool IsOnLadder() const override { return OnLadder; }
    bool IsOnGround() const override { return Grounded; }

private:
    IInput* _input = nullptr;
};

}  // namespace tarvelo::grimhold
