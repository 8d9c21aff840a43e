#pragma once

#include "sandbox/items/explosives/blast.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::engine {
class Button;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// An explosive, which can be dragged, carried and thrown. Nobody hands it data, so it needs `autoInit`.
class ExplosionObject : public PickableWeapon {
public:
    void Describe(engine::Fields& fields) override;

    /// The remote trigger.
    virtual void Action() {}

    /// From the moment that it is set off, which may be a fuse ahead of the blast.
    bool HasActivated() const { return _hasActivated; }

protected:
    /// Whether that impact sets it off.
    bool IsHardHit(const engine::Collision& collision) const;
    void Explode();

    Blast _blast;
    bool _hasActivated = false;

private:
    float _collisionTriggerForce = 0;  // a squared speed
};

/// Works an explosive's remote trigger, once, from a button that stays upright over it.
class ExplosionUIActivator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Button> _actionButton;
    engine::Ref<ExplosionObject> _explosionObject;
    engine::Vec2 _offset;
};

}  // namespace tarvelo::sandbox
