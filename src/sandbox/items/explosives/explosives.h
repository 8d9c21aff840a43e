#pragma once

#include "sandbox/items/explosives/explosion_object.h"

namespace tarvelo::sandbox {

/// Goes off by its button alone.
class C4 : public ExplosionObject {
public:
    void Action() override { Explode(); }
};

/// Goes off on a hard impact, or a while after its pin is pulled.
class Grenade : public ExplosionObject {
public:
    void Describe(engine::Fields& fields) override;
    void Action() override;

private:
    void OnTouch(const engine::Collision& collision) override;

    engine::Ref<engine::RigidBody> _pin;
    float _pinUpForce = 2;
    float _pinRotation = 2;
    float _delay = 2;  // real seconds
};

/// Any touch lights its fuse.
class Dynamite : public ExplosionObject {
public:
    void Describe(engine::Fields& fields) override;

private:
    void InitCurrent() override;
    void OnTouch(const engine::Collision& collision) override;

    engine::Routine Blink();

    engine::Ref<engine::SpriteRenderer> _indicator;
    float _delay = 4;  // game seconds
    engine::Actions _onLit;
};

/// Goes off under a body, and under nothing else.
class Mine : public ExplosionObject {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Goes off on a hard impact, or a moment after anything hurts it, so that a row of them goes one by one.
class DangerBarrel : public ExplosionObject, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;

    engine::Config<sandbox::DestructableData> DestructableData() const override { return _blast.DestructableData; }
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    void CriticalDamage(bool /*crit*/) override {}

private:
    void OnTouch(const engine::Collision& collision) override;

    float _delay = 0.2F;  // real seconds
};

}  // namespace tarvelo::sandbox
