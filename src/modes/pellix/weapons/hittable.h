#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::pellix {

/// What bullets, blasts, knives, rolling shapes and falling limbs hit. It sits on the object of its collider.
class IHittable {
public:
    virtual ~IHittable() = default;

    /// How many of its hits a bullet spends on this.
    virtual int DurabilityDecreaseCount() const = 0;
    /// Whether a bullet bounces off, or flies on through.
    virtual bool IsRicocheting() const = 0;
    virtual void GetHit(engine::Vec2 velocity) = 0;
    /// After seconds of game time, unless this has been switched off by then.
    virtual void DelayHit(float delay, engine::Vec2 velocity) = 0;
};

/// A `Base` component for which a delayed hit is the same as any other.
template <class Base = engine::Component>
class Hittable : public Base, public IHittable {
public:
    void DelayHit(float delay, engine::Vec2 velocity) final { this->StartCoroutine(HitAfter(delay, velocity)); }

private:
    engine::Routine HitAfter(float delay, engine::Vec2 velocity) {
        co_await engine::Seconds(delay);
        GetHit(velocity);
    }
};

}  // namespace tarvelo::pellix
