#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace tarvelo::engine {

class RigidBody;
class SimJoint;

/// Ties the nearest body on or above its object to a connected body, or to the world when it is given none.
/// It holds while both bodies are simulated, and its anchors follow their scale and their mirroring.
/// Connected to a kinematic body that rides on a dynamic one, such as a held weapon, it pulls on that dynamic one.
///
/// A joint takes its rest pose from how the two stand when it is switched on, connected or given an anchor.
/// Pulled harder than its break force, or a hundred units apart, it sends `OnJointBreak` to its object and is
/// destroyed.
///
/// Fields: `connectedBody`, `anchor`, `connectedAnchor`, `collideConnected`, `breakForce`.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    void Describe(Fields& fields) override;

    /// Once the connected body is destroyed, the joint holds nothing until it is given another.
    Ref<RigidBody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);

    /// In the units of the joint's own object.
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);

    /// In the units of the connected body's object, or of the world. Without one it is wherever the anchor lies at
    /// rest; on the world, that spot goes along when the object is put elsewhere.
    void SetConnectedAnchor(std::optional<Vec2> anchor);

    /// Whether the two bodies collide with, and trigger, each other.
    void SetCollideConnected(bool doCollide);

protected:
    void Rebuild();
    void RefreshMotor();

private:
    friend class RigidBody;
    friend class SimJoint;

    struct RestPose {
        Vec2 ConnectedAnchor;
        float Angle;  // relative to the connected body, as if that were not mirrored
    };

    virtual void Build(SimJoint& joint) const = 0;
    virtual void ApplyMotor(SimJoint& /*joint*/) const {}
    virtual bool KeepsRestPose() const { return false; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override { Rebuild(); }

    void Retarget();
    void TakeRestPose();

    Ref<RigidBody> _connectedBody;
    Vec2 _anchor;
    std::optional<Vec2> _connectedAnchor;
    bool _collideConnected = false;
    std::optional<float> _breakForce;

    bool _isOnWorld = false;
    std::optional<RestPose> _rest;
    std::unique_ptr<SimJoint> _sim;  // while switched on
};

/// Welds the two bodies as they stand when it is switched on.
class FixedJoint : public Joint {
private:
    void Build(SimJoint& joint) const override;
};

/// In content: `motor: {speed: -90, maxForce: 500}`.
struct JointMotor {
    float Speed = 0;         // degrees a second; units a second on a slider
    float MaxForce = 10000;  // a torque where the motor turns

    void Describe(Fields& fields);
};

/// A joint that leaves one way to move, which limits can bound and a motor can drive.
///
/// Fields: `useLimits`, `limits` as `[least, most]`, `useMotor`, `motor`.
class DrivenJoint : public Joint {
public:
    void Describe(Fields& fields) override;

    bool UsesLimits() const { return _useLimits; }
    void SetUseLimits(bool useLimits);

    /// From the rest pose. Limits given in the wrong order are swapped.
    Vec2 Limits() const { return {std::min(_limits.X, _limits.Y), std::max(_limits.X, _limits.Y)}; }
    void SetLimits(Vec2 limits);

    bool UsesMotor() const { return _useMotor; }
    void SetUseMotor(bool useMotor);
    JointMotor Motor() const { return _motor; }
    void SetMotor(JointMotor motor);

private:
    void ApplyMotor(SimJoint& joint) const override;

    bool _useLimits = false;
    Vec2 _limits;
    bool _useMotor = false;
    JointMotor _motor;
};

/// A pin. Its limits and its motor measure the turn of its own body against the connected one, in degrees
/// counter-clockwise on screen, also when mirrored: a knee that faces the other way needs the opposite limits.
/// Between two bodies it keeps its rest pose while it is switched off.
class HingeJoint : public DrivenJoint {
private:
    void Build(SimJoint& joint) const override;
    bool KeepsRestPose() const override { return true; }
};

/// Lets its body slide, without turning, along an axis of its own. Field: `angle` of that axis, 0 for the object's x.
class SliderJoint : public DrivenJoint {
public:
    void Describe(Fields& fields) override;
    void SetAngle(float angle);

private:
    void Build(SimJoint& joint) const override;

    float _angle = 0;
};

/// Goes on the chassis, with the wheel as its connected body and the anchor at the hub. The limits bound the travel
/// of the suspension. The motor turns the wheel counter-clockwise on screen, so a negative speed drives to the right.
///
/// Fields: the suspension's `angle` (90 is upright), `frequency` in hertz and `dampingRatio`.
class WheelJoint : public DrivenJoint {
public:
    void Describe(Fields& fields) override;

private:
    void Build(SimJoint& joint) const override;

    float _angle = 90;
    float _frequency = 4;
    float _dampingRatio = 0.7F;
};

}  // namespace tarvelo::engine
