#pragma once

#include "sandbox/core/state.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class CameraConverter;

/// How a body follows the finger.
struct DragData {
    float Damping = 15;  // how fast the gap closes, per second
    float Linear = 1;    // a brake, in units a second squared

    /// Lists `damping` and `linear`, so an owner may pass its own `fields` on.
    void Describe(engine::Fields& fields);
};

/// Pulls a body after the first touch, by its velocity, so that it can be thrown. One is made for each drag.
class MotionState : public State {
public:
    MotionState(engine::Ref<engine::RigidBody> body, engine::Ref<CameraConverter> cameraConverter, DragData drag)
        : _currentRigidBody(body), _cameraConverter(cameraConverter), _damping(drag.Damping), _linear(drag.Linear) {}

    /// Until `Exit`, holds the body at that world point instead of its origin.
    void CreateClickPoint(engine::Vec2 clickPosition);

    void PhysicsUpdate() override;
    void Exit() override;

protected:
    /// The part of a gap that is closed in that time.
    static float DampenFactor(float speed, float elapsed) { return 1 - std::exp(-speed * elapsed); }

    engine::Ref<engine::RigidBody> CurrentRigidBody() const { return _currentRigidBody; }
    engine::Vec2 FingerPoint() const;

private:
    engine::Ref<engine::RigidBody> _currentRigidBody;
    engine::Ref<CameraConverter> _cameraConverter;
    float _damping;
    float _linear;
    engine::Ref<engine::GameObject> _clickPoint;
};

}  // namespace tarvelo::sandbox
