/*
 * Each fixed step senses ground, ladder and hole around the body, derives one movement state from
 * them, sets gravity by that state, then writes the new position and asks for the matching clip.
 * PlayerMovement stores the input direction on its own Tick, and FixedTick uses the latest one
 * stored. Until Construct has run, both ticks do nothing.
 */
#include "modes/grimhold/player/character_movement.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/player/input.h"
#include "modes/grimhold/player/stats.h"

namespace tarvelo::grimhold {

using namespace engine;

void CharacterMovement::Describe(Fields& fields) {
    fields.Required("Rigidbody", Rigidbody);
    fields.Required("GroundLayer", GroundLayer);
    fields.Required("LadderLayer", LadderLayer);
    fields.Required("HoleLayer", HoleLayer);
    fields.Optional("defaultGravity", _defaultGravity);
    fields.Optional("fallingGravity", _fallingGravity);
    fields.Optional("radius", _radius);
    fields.Optional("raycastDistance", _raycastDistance);
    fields.Optional("runningThreshold", _runningThreshold);
}

void CharacterMovement::Construct(ICharacterAnimator& animator, ICharacterFlipper& flipper, IStatsValue& statsHolder) {
    _animator = &animator;
    _flipper = &flipper;
    _statsHolder = &statsHolder;
    _currentState = MovementStates::OnGround;
}

void CharacterMovement::SetPosition(Vec2 position) { Rigidbody->Object().SetPosition(position); }

void CharacterMovement::FixedTick() {
    // Death freezes the sensing and the state as well as the motion. Movement resumes once the
    // animator records another state, as it does when the player rises and idles.
    if (_animator == nullptr || _animator->CurrentState() == AnimationStates::Death) return;
    GameObject& body = Rigidbody->Object();
    const Vec2 position = body.Position();

    Grounded = !Physics().OverlapCircle(position, _radius, GroundLayer).empty();
    OnLadder = !Physics().OverlapCircle(position, _radius, LadderLayer).empty();
    // A short ray upward tells whether the ladder goes on above. No hit, while the circle still
    // touches both ladder and ground, means the ladder's top.
    const auto above = Physics().Raycast(position, {0, 1}, _raycastDistance, LadderLayer);
    _ladderTransform = above ? Ref<GameObject>(above->Collider->Object()) : nullptr;
    _onStairsTop = !above && OnLadder && Grounded;
    _aboveHole = !Physics().OverlapCircle(position, _radius, HoleLayer).empty();

    _previousState = _currentState;
    // The order of the tests matters. Touching ground after a fall wins over the rest, so Falling
    // gives Landing first, and a further step on plain ground gives OnGround. Ladder ends come
    // before holes and ground, because they are grounded too.
    if (Grounded && _previousState == MovementStates::Falling) {
        _currentState = MovementStates::Landing;
    } else if (Grounded && OnLadder) {
        _currentState = _onStairsTop ? MovementStates::OnLadderTop : MovementStates::OnLadderBottom;
    } else if (Grounded || _aboveHole) {
        _currentState = _aboveHole ? MovementStates::AboveHole : MovementStates::OnGround;
    } else if (OnLadder && !_onStairsTop && _ladderTransform) {
        _currentState = MovementStates::OnLadder;
    } else if (!OnLadder) {
        _currentState = MovementStates::Falling;
    }

    switch (_currentState) {
        case MovementStates::Falling:
            Rigidbody->SetGravityScale(static_cast<float>(_fallingGravity));
            break;
        case MovementStates::OnLadder:
        case MovementStates::OnLadderTop:
        case MovementStates::AboveHole:
            // Without gravity and leftover velocity the body stays where it is put, on the ladder
            // or over the hole, and moves only by the position written below.
            Rigidbody->SetGravityScale(0);
            Rigidbody->SetVelocity({});
            break;
        default:
            Rigidbody->SetGravityScale(static_cast<float>(_defaultGravity));
            break;
    }

    // The flag keeps its value during a fall. With the default threshold of 0.5, X = -0.6 runs and
    // X = 0.5 walks.
    if (_currentState != MovementStates::Falling) _isRunning = std::abs(_direction.X) > _runningThreshold;

    // A released stick means idle or landing, except during a climb, which goes on to the ladder
    // case so that its clip can be paused there.
    if (_direction.SquaredLength() < 1e-10F && _animator->CurrentState() != AnimationStates::Climb) {
        if (_currentState == MovementStates::Landing) {
            _animator->PLayLanding();
        } else {
            _animator->TryPlayIdle();
            Rigidbody->SetVelocity({});
        }
    } else {
        const float speed = _statsHolder->Speed();
        const float dt = Clock::FixedDelta;
        Vec2 next = position;
        switch (_currentState) {
            case MovementStates::Falling:
                Rigidbody->SetVelocity({Rigidbody->Velocity().X, 0});
                break;
            case MovementStates::OnGround:
                GroundAnimation();
                // Speed is per second: X = 0.5 at speed 4 over a step of 0.02 moves the body by
                // 0.04.
                next.X += _direction.X * speed * dt;
                break;
            case MovementStates::OnLadder:
                _animator->TryPlayClimb();
                // Snaps to the ladder's middle line, so sideways input has no effect while
                // climbing.
                next.X = _ladderTransform->Position().X;
                next.Y += _direction.Y * speed * dt;
                // A resting climber holds the current pose instead of climbing on the spot.
                _animator->SetTimeScale(_direction.SquaredLength() < 1e-10F ? 0 : 1);
                break;
            case MovementStates::OnLadderTop:
            case MovementStates::AboveHole:
                GroundAnimation();
                next.X += _direction.X * speed * dt;
                // Going down needs a stick pressed nearly straight down: Y = -0.9 descends, while
                // Y = -0.5 only walks on sideways.
                if (_direction.Y >= -1 && _direction.Y <= -0.8F) next.Y += _direction.Y * speed * dt;
                break;
            case MovementStates::OnLadderBottom:
                GroundAnimation();
                // Both axes count here, so pushing up lifts the body onto the ladder.
                next += _direction * speed * dt;
                break;
            case MovementStates::Landing:
                _animator->PLayLanding();
                break;
        }
        if (next != position) body.SetPosition(next);
    }
    // Undoes the pause of a resting climber; otherwise the clips after the ladder would stand
    // still.
    if (_currentState != MovementStates::OnLadder) _animator->SetTimeScale(1);
    // Comes after the animation, so the choice between forward and back used the facing from
    // before this flip.
    _flipper->Flip(_direction.X, body, {});
}

void CharacterMovement::GroundAnimation() {
    const Vec2 direction{_direction.X, _direction.Y};
    if (_isRunning) {
        _animator->TryPlayRun(_flipper->FaceRight(), direction);
    } else {
        _animator->TryPlayWalk(_flipper->FaceRight(), direction);
    }
}

void PlayerMovement::Construct(IInput& input, ICharacterAnimator& animator, ICharacterFlipper& flipper,
                               IStatsValue& statsHolder) {
    // This overload hides the base Construct, hence the qualified call on the next line.
    _input = &input;
    CharacterMovement::Construct(animator, flipper, statsHolder);
}

void PlayerMovement::Tick() {
    if (_input != nullptr) SetDirection(_input->Direction());
}

}  // namespace tarvelo::grimhold
