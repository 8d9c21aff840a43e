#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::sandbox {

/// One way of behaving. Its owner keeps it between visits, so `Enter` sets up whatever it needs.
class State : public engine::Tracked {
public:
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void LateUpdate() {}
    virtual void InputVelocity(engine::Vec2 /*input*/) {}
    virtual void InputAim(engine::Vec2 /*input*/) {}
};

/// What a character does with its hands, beside what it does with its legs.
class EquipmentState : public State {
public:
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    virtual void MakeOneAttack() {}
};

class IdleState : public State {};

}  // namespace tarvelo::sandbox
