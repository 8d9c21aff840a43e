#pragma once

#include "sandbox/core/motion_state.h"

namespace tarvelo::sandbox {

class PuppetMaster2D;
class StandingSystem;

/// How a ragdoll is changed while it is held. The finger pulls only the grabbed body: from a light hand the rest
/// would bounce as on a rubber band, and swing on for many seconds.
struct PuppetGrip {
    float Mass = 0;  // added to the grabbed body
    float Drag = 0;  // added to every body

    void Describe(engine::Fields& fields);
};

/// Hangs limp from the finger by the grabbed body.
class MotionPuppetState : public MotionState {
public:
    MotionPuppetState(engine::Ref<StandingSystem> standingSystem, engine::Ref<PuppetMaster2D> puppet,
                      engine::Ref<engine::RigidBody> body, engine::Ref<CameraConverter> cameraConverter, DragData drag,
                      PuppetGrip grip)
        : MotionState(body, cameraConverter, drag), _standingSystem(standingSystem), _puppet(puppet), _grip(grip) {}

    void Enter() override;
    void Exit() override;

private:
    void AddGrip(float sign) const;

    engine::Ref<StandingSystem> _standingSystem;
    engine::Ref<PuppetMaster2D> _puppet;
    PuppetGrip _grip;
};

class PuppetDeathState : public State {
public:
    explicit PuppetDeathState(engine::Ref<StandingSystem> standingSystem) : _standingSystem(standingSystem) {}

    void Enter() override;

private:
    engine::Ref<StandingSystem> _standingSystem;
};

}  // namespace tarvelo::sandbox
