#pragma once

#include "sandbox/core/motion_state.h"

namespace tarvelo::sandbox {

class StandingSystem;

/// Hangs limp from the finger by the grabbed body.
class MotionPuppetState : public MotionState {
public:
    MotionPuppetState(engine::Ref<StandingSystem> standingSystem, engine::Ref<engine::RigidBody> body,
                      engine::Ref<CameraConverter> cameraConverter, DragData drag)
        : MotionState(body, cameraConverter, drag), _standingSystem(standingSystem) {}

    void Enter() override;
    void Exit() override;

private:
    engine::Ref<StandingSystem> _standingSystem;
};

class PuppetDeathState : public State {
public:
    explicit PuppetDeathState(engine::Ref<StandingSystem> standingSystem) : _standingSystem(standingSystem) {}

    void Enter() override;

private:
    engine::Ref<StandingSystem> _standingSystem;
};

}  // namespace tarvelo::sandbox
