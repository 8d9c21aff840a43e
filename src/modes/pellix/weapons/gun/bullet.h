#pragma once

#include "engine/content/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::pellix {

class BulletAudioFacade;
class CharacterWeapon;

/// Flies at one speed, through what it can break and off everything else, until its hits or its time are spent.
class Bullet : public engine::Component, public shell::IInitializable, public shell::IActivable {
public:
    void Describe(engine::Fields& fields) override;
    /// The weapon takes it back when it dies.
    void Construct(CharacterWeapon& weapon, BulletAudioFacade& audioFacade);
    void Initialize() override;

    void Activate() override;
    void Deactivate() override;

    void Shoot(engine::Vec2 origin, engine::Vec2 direction);
    void Die();

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void SetCourse(engine::Vec2 velocity);
    void FlyOn() const;
    void Ricochet(const engine::Collision& collision);
    void IncreaseHitCount(int hits);

    float _bulletSpeed = 0;
    int _maxHitCount = 0;
    float _bulletLifeTime = 0;  // seconds of game time
    engine::ObjectPool _sparks;

    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<BulletAudioFacade> _audioFacade;
    engine::Ref<CharacterWeapon> _weapon;
    int _currentHitCount = 0;
    // The course that it is meant to be on, whatever the solver has made of a contact.
    engine::Vec2 _lastTurn;
    engine::Vec2 _lastVelocity;
};

}  // namespace tarvelo::pellix
