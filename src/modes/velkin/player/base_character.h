#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::velkin {

/// Whatever a shot, a blast or a falling load can hit. It sits on the object of the collider that is hit.
class IHittable {
public:
    virtual ~IHittable() = default;
    virtual void GetHit(engine::Vec2 velocity) = 0;
    /// After seconds of game time.
    virtual void DelayHit(float delay, engine::Vec2 velocity) = 0;
};

class ICharactrLifeState {
public:
    virtual ~ICharactrLifeState() = default;
    virtual bool IsAlive() const = 0;
};

/// A figure that can be hit: the runner, an enemy or a hostage. Its pivot is at its feet.
class BaseCharacter : public shell::CoroutineHost<>, public IHittable, public ICharactrLifeState {
public:
    bool IsAlive() const override { return _isAlive; }
    /// Nothing, unless the character says otherwise.
    void DelayHit(float /*delay*/, engine::Vec2 /*velocity*/) override {}

    engine::Ref<engine::RigidBody> Rigidbody() const;

protected:
    engine::Routine HitAfter(float delay, engine::Vec2 velocity);

    bool _isAlive = true;
};

}  // namespace tarvelo::velkin
