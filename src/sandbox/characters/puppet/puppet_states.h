#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "sandbox/core/state.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::sandbox {

class PuppetMaster2D;
class StandingSystem;

/// Nothing drives the ragdoll: it moves under physics alone.
class FallPuppetState : public State {};

/// Passed through on the way back to being driven.
class GetUpPuppetState : public State {};

/// Drives every body after the pose, and keeps the torso at its height with a gravity of its own:
/// a pull on everything else while it is too high, a lift on the torso while it is too low.
class ActivePuppetState : public State {
public:
    ActivePuppetState(PuppetMaster2D& puppetMaster2D, StandingSystem& standingSystem);

    engine::Event<> OnLanding;

    void Enter() override { _overrideGravity = true; }
    void Exit() override { _overrideGravity = false; }
    void PhysicsUpdate() override;

    void Jump(engine::Vec2 force, float duration, float delay);
    void DisableOverrideGravity() { _overrideGravity = false; }

    /// Holds the pose at the point's angle, so that a seated body leans with its seat.
    void AnchorAnimationComponent(engine::Ref<engine::GameObject> point, engine::Ref<engine::GameObject> poseRoot);
    void RemoveAnchorFromAnimation();

private:
    void UpdateNormal() const;
    void UpdateWeightless() const;
    void Drive(engine::Vec2 move, float torsoForce, float otherForce) const;
    void TakeOff(engine::Vec2 force, float duration);
    void Land();

    PuppetMaster2D& _puppetMaster2D;
    engine::Ref<StandingSystem> _standingSystem;
    bool _overrideGravity = false;

    bool _isForced = false;
    engine::Vec2 _jumpVector;

    engine::Ref<engine::GameObject> _testTarget;  // the seat point whose angle the pose keeps, while seated
    engine::Ref<engine::GameObject> _animationComponent;
};

}  // namespace tarvelo::sandbox
