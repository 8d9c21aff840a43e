/*
 * Lets callers turn a figure by a direction or by comparing two points, and ask which way it faces
 * without knowing the body behind it. Facing is remembered even before Construct supplies the
 * body, but the visible turn needs it.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class IFlipper {
public:
    virtual ~IFlipper() = default;
    virtual engine::Vec2 LookDirection() const = 0;
    virtual bool FaceRight() const = 0;
    virtual void Flip(engine::Vec2 direction) = 0;
    // Faces right only if to has the greater X: 5 against 3 does, 3 against 3 does not.
    virtual void FlipFrom(engine::Vec2 to, engine::Vec2 from) = 0;
};

/// Turns a body to face left or right, by a half turn about y.
class Flipper : public IFlipper {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::RigidBody> rigidbody) { _rigidbody = rigidbody; }

    engine::Vec2 LookDirection() const override { return _lookDirection; }
    bool FaceRight() const override { return _faceRight; }
    void Flip(engine::Vec2 direction) override;
    void FlipFrom(engine::Vec2 to, engine::Vec2 from) override;

private:
    void Turn() const;

    engine::HalfTurn _flipRotation = engine::HalfTurn::AboutY;
    engine::Ref<engine::RigidBody> _rigidbody;
    bool _faceRight = true;
    engine::Vec2 _lookDirection;
};

}  // namespace tarvelo::velkin
