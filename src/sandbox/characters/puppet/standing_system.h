#pragma once

#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::engine {
class RigidBody;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class PuppetMaster2D;

enum class StandingState { None, Active, Fall, Doll, Dead };

/// Measures the torso's height over the ground, and decides from it whether the puppet stands, falls or gets up.
/// A new character stays upright until it first comes near the ground.
class StandingSystem : public engine::Component {
public:
    static constexpr float NoGround = std::numeric_limits<float>::max();

    engine::Event<StandingState> OnChangingState;

    void Describe(engine::Fields& fields) override;

    StandingState State() const { return _state; }
    float Height() const { return _height; }
    bool OnGround() const { return _onGround; }
    bool IsJump() const { return _isJump; }

    /// The share by which the puppet's own gravity has grown, from losing the ground until it jumps or gets up.
    float GravityFactor() const { return _gravityFactore; }

    /// Nothing leads out of `Dead`.
    void SetState(StandingState state);
    void MakeDead() { SetState(StandingState::Dead); }
    void MakeDoll();
    void RestoreLastState();

    /// While locked, a puppet that loses the ground comes down on its feet.
    void LockActiveState() { _lockActiveState = true; }
    void UnlockActiveState() { _lockActiveState = false; }

    /// Hides the ground for that many seconds, so that the puppet falls and stays down. Ignored during another stun.
    void Stun(float duration = 2);

    /// Reaches `delta` further for the ground, for `duration` seconds of real time.
    void Jump(float delta, float duration);

private:
    void OnCreate() override { _state = StandingState::Active; }
    void OnUpdate() override;
    void OnLateUpdate() override;

    float RayLength() const;
    std::optional<float> MeasureHeight(float length) const;
    bool CanStandOn(const engine::Collider& ground) const;
    void AwaitFirstContact();
    void FeelForGround();
    void FallIfUnsupported();
    void GetUpIfResting();
    engine::Routine StayStunned(float duration);
    void SwitchInteraction(bool isOn) const;

    engine::Ref<PuppetMaster2D> _puppetMaster2D;
    engine::Ref<engine::RigidBody> _mainRigidBody;
    engine::Ref<engine::Collider> _interationCollider;
    engine::Ref<engine::GameObject> _point;
    engine::LayerMask _layer;
    float _length = 0;

    StandingState _state = StandingState::None;
    StandingState _lastState = StandingState::None;
    float _height = NoGround;
    bool _onGround = false;
    bool _firstGroundCollision = false;
    bool _lockActiveState = false;
    float _gravityFactore = 0;
    double _lastCheck = 0;

    bool _isJump = false;
    float _jumpDelta = 0;
    engine::Ref<engine::Tween> _tween;

    bool _isStunned = false;
    bool _isGroundHidden = false;
    engine::Ref<engine::Coroutine> _stun;
};

}  // namespace tarvelo::sandbox
