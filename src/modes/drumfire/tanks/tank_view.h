#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// A piece of a tank's picture that flies off when the tank is destroyed.
class TankPart : public engine::Component {
public:
    static constexpr engine::Vec2 Throw{0, 300};

    void Describe(engine::Fields& fields) override;
    void OnExplosion();

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<engine::Collider> _collider2D;
};

/// A tank's picture, which faces left at rest and turns to face where the tank aims or drives.
class TankView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Flip(engine::Vec2 direction);
    void Explode();

private:
    std::vector<engine::Ref<TankPart>> _tankParts;
};

}  // namespace tarvelo::drumfire
