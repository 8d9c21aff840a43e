#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace tarvelo::engine {

class SimBody;

enum class BodyType {
    Dynamic,
    /// Moved only by its own velocity, its transform or its parent. It pushes and carries dynamic bodies.
    Kinematic,
    Static,
};

/// What a dynamic body may not do. In content: `constraints: {freezeRotation: true}`, also `freezeX` and `freezeY`.
struct BodyConstraints {
    bool FreezeX = false;
    bool FreezeY = false;
    bool FreezeRotation = false;

    void Describe(Fields& fields);
    bool operator==(const BodyConstraints&) const = default;
};

/// Puts its object, with the colliders on and under it, into the simulation. The body and the transform follow each
/// other: to place, turn or mirror a body, write its transform or that of an object above it.
///
/// A disabled body is not simulated: it rides on its parent, and its colliders and joints are out of the world.
/// Disabling or deactivating a body stops it. A value that is not finite is refused with an exception.
///
/// Fields: `type`, `mass`, `gravityScale`, `drag`, `angularDrag`, `constraints`, `continuous`, `canSleep`, and a local
/// `centreOfMass` for a body that is weighted, such as a car that must not tip.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;

    /// A body that stops being dynamic comes to rest.
    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    /// Spread evenly over the solid colliders, whatever their size. Keep jointed masses within 10:1.
    float Mass() const { return _mass; }
    void SetMass(float mass);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);

    /// Nothing passes through static colliders. A continuous body does not pass through dynamic ones either.
    bool IsContinuous() const { return _isContinuous; }
    void SetContinuous(bool isContinuous);

    /// In the world; just its object's position while it is not simulated.
    Vec2 CentreOfMass() const;

    /// Of the centre of mass. The solver moves a body by at most 2 units a step, which is 100 a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);

    /// Degrees a second, counter-clockwise on screen.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    // Only a simulated, dynamic body feels these. A force or torque acts during the next step, an impulse at once.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
    void AddAngularImpulse(float impulse);

    /// The next step gets there through velocity, so contacts and joints have their say, and then stops.
    void MoveTo(Vec2 position);
    void RotateTo(float angle);

private:
    friend class SimBody;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

    /// True if the setting had another value.
    template <class T>
    bool Change(T& setting, T value);

    void Stop();
    void ReattachParts();
    bool FeelsForces() const { return _sim != nullptr && _type == BodyType::Dynamic; }

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    std::optional<Vec2> _centreOfMass;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05F;
    BodyConstraints _constraints;
    bool _isContinuous = false;
    bool _canSleep = true;

    Vec2 _velocity;
    float _angularVelocity = 0;
    std::unique_ptr<SimBody> _sim;  // while simulated
};

}  // namespace tarvelo::engine
