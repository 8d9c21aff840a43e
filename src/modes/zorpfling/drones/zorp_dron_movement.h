#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Collider;
class Fields;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// How the sling and the weapons move a drone.
class IZorpRagdollMovement {
public:
    virtual ~IZorpRagdollMovement() = default;

    virtual engine::Ref<engine::RigidBody> Rigidbody() const = 0;
    virtual void OnDragged(engine::Vec2 point) = 0;
    /// The launch: one impulse, and then the weapon is armed.
    virtual void Push(engine::Vec2 force) = 0;
    /// One impulse, and nothing else.
    virtual void PushNext(engine::Vec2 force) = 0;
    /// Into the world: a dynamic body with its collider on.
    virtual void SetActive() = 0;
    /// Hangs where it is.
    virtual void Stop() = 0;
};

/// The body of a drone. Until the launch it is kinematic and its collider is off, as its template has it.
class ZorpDronMovement : public IZorpRagdollMovement {
public:
    void Describe(engine::Fields& fields);
    void Construct(std::function<void()> onLaunched);

    engine::Ref<engine::RigidBody> Rigidbody() const override { return _rigidbody; }
    void OnDragged(engine::Vec2 point) override;
    void Push(engine::Vec2 force) override;
    void PushNext(engine::Vec2 force) override;
    void SetActive() override;
    void Stop() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    float _mass = 2;
    float _drag = 1;
    std::function<void()> _onLaunched;
};

}  // namespace tarvelo::zorpfling
