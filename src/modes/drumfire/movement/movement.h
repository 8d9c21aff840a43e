#pragma once

#include <optional>

#include "engine/core/layer_mask.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"
#include "modes/drumfire/levels/rectangle_area.h"

namespace tarvelo::engine {
class GameObject;
class RigidBody;
class Shovel;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// What changes the pace of a figure's clips.
class IAnimationSpeedChanger {
public:
    virtual ~IAnimationSpeedChanger() = default;
    virtual void ChangeAnimationSpeed(float time) = 0;
};

class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void BoostSpeed(IAnimationSpeedChanger& speedChanger) = 0;
    virtual void Move(float direction) = 0;
};

/// How a body follows the ground. The front probe lies on the body's own +x side of the back one.
struct MovementData {
    float Speed = 1;  // units a second at full input
    engine::LayerMask GroundMask;
    engine::Ref<engine::Shovel> MoveShovel;
    engine::Ref<engine::GameObject> FPoint;
    engine::Ref<engine::GameObject> BackPoint;

    void Describe(engine::Fields& fields);
};

/// Carries a body along the ground itself, a fixed height above it, tilted to the slope: gravity acts only while
/// nothing is underneath. A push hands it to the physics for a moment.
class Movement : public engine::Tracked, public IMovable {
public:
    void Describe(engine::Fields& fields);

    void Construct(engine::RigidBody& rigidbody, const MovementData& movementData, const RectangleArea& playAreaBounds);

    /// The owner's physics step.
    void Step();

    void Move(float direction) override;
    void SetMoveDirection(float direction);
    void AddForce(float power, engine::Vec2 from);
    void BoostSpeed(IAnimationSpeedChanger& speedChanger) override;

    /// Where the ground is below a point, or, without any, `_maxGroundHeight` below it.
    engine::RayHit GetGroundRaycast(engine::Vec2 position, float distance) const;
    static bool HaveGround(const engine::RayHit& hit) { return static_cast<bool>(hit.Collider); }

    bool IsGrounded() const { return _isGrounded; }
    bool IsFullGrounded() const { return _isFullGrounded; }
    bool IsMoving() const { return _isMoving; }
    engine::Vec2 LastPos() const { return _lastPos; }

private:
    float _boostTime = 2;  // seconds of real time
    float _speedMultiplier = 3;
    float _hight = 0.4F;
    float _distanceToGround = 0.7F;

    engine::Ref<engine::GameObject> _transform;
    float _widthOffest = 0.5F;
    float _maxGroundHeight = 0.5F;
    float _horizontalInput = 0;
    engine::Ref<engine::RigidBody> _rb;
    bool _forceAdded = false;
    engine::Vec2 _lastPos;
    MovementData _movementData;
    RectangleArea _playAreabounds;
    float _currentSpeed = 1;
    bool _isGrounded = false;
    bool _isFullGrounded = false;
    bool _isMoving = false;
};

}  // namespace tarvelo::drumfire
