#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulation/box2d.h"

namespace tarvelo::engine {

class SimBody;
class Simulation;

/// A `Joint` while it is switched on. It has a Box2D joint while both bodies are simulated, and makes a new one at
/// the next `Sync` after any change but one to the motor.
class SimJoint {
public:
    SimJoint(Simulation& simulation, Joint& source);
    SimJoint(const SimJoint&) = delete;
    SimJoint& operator=(const SimJoint&) = delete;
    ~SimJoint();

    /// Whether that is one of its bodies, and may not touch the others.
    bool KeepsApart(const SimBody& body) const;

    void NoteChanged();
    void NoteBodyMoved(const SimBody& body);
    void NoteBodyJumped();

    /// Lets go of its bodies.
    void Release();

    // For `Joint::Build`.
    void MakeWeld();
    void MakeHinge(const DrivenJoint& drive);
    void MakeSlider(const DrivenJoint& drive, float axisAngle);
    void MakeWheel(const DrivenJoint& drive, float axisAngle, float frequency, float dampingRatio);

    void SetMotor(bool isOn, JointMotor motor);

private:
    friend class Simulation;

    bool IsHolding() const { return _handle != nullptr; }
    bool IsOverloaded(float seconds) const;
    void Rebuild();

    /// Lets go, and returns false, when its anchors are so far apart that the solver would overflow.
    bool CheckStretch();

    b2Body& ConnectedHandle() const;
    b2Vec2 OwnAnchor() const;
    b2Vec2 ConnectedAnchor() const;
    b2Vec2 OwnAxis(float angle) const;
    float ReferenceAngle(float expectedTurn = 0) const;
    void Create(b2JointDef& definition);

    template <class Definition>
    Definition FromConnectedToOwn() const;

    Simulation& _simulation;
    Joint& _source;
    SimBody* _own = nullptr;
    SimBody* _connected = nullptr;  // null for the world
    SimBody* _rider = nullptr;      // the connected body, when `_connected` stands in for it as its carrier
    b2Joint* _handle = nullptr;
    float _stretch = 0;  // between the anchors, before the last step

    RosterSeat _seat;
    RosterSeat _staleSeat;
};

}  // namespace tarvelo::engine
