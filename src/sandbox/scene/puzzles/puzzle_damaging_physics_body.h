#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Something heavy, which hurts what it runs into while it moves fast or spins fast counter-clockwise.
class PuzzleDamagingPhysicsBody : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool IsFatal() const;

    float _fatalVelocity = 0;
    float _fatalAngularVelocity = 0;  // degrees a second
    float _damage = 0;
    bool _ignoreIfSameParent = false;
    engine::Ref<engine::RigidBody> _rigidbody2D;
};

}  // namespace tarvelo::sandbox
