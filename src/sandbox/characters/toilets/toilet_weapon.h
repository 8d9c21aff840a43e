#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class IDamagable;

enum class AttackType { Laser, Missile, Fire };

/// What a toilet fights with. It never hurts its owner.
class ToiletWeapon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual sandbox::AttackType AttackType() const = 0;

    /// `attackTime` is in seconds of real time, and `direction` leads to the target.
    virtual void Shoot(float attackTime, engine::Vec2 direction) = 0;
    virtual void StopShooting() {}

protected:
    void Construct(engine::Ref<engine::Collider> selfCollision) { SelfCollision = selfCollision; }

    /// What a beam or a flame hurts by touching that collider, if anything.
    engine::Ref<IDamagable> VictimAt(const engine::Collider& collider) const;

    int Damage = 1;
    engine::Ref<engine::Collider> SelfCollision;
};

}  // namespace tarvelo::sandbox
