#pragma once

#include <vector>

#include "modes/tolvern/scene/interfaces.h"
#include "modes/tolvern/throwables/base_objec_presenter.h"

namespace tarvelo::engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::tolvern {

/// A throwable that flies in an arc, spinning, and bursts where it lands.
class RegularGrenade : public BaseObjecPresenter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeRootTolvern& compositeRoot) override;
    void Throw(engine::Vec2 position) override;
    void ThrowBack() override;
    void Explode(bool frendlyFire);

    /// One for each collider in reach, so a receiver with two is hit twice.
    std::vector<engine::Ref<IDamagable>> GetDamagables(bool frendlyFire) const;

    bool HasExploded() const { return _hasExploded; }
    float Radius() const { return _radius; }

private:
    engine::Routine Spin();

    engine::Ref<engine::ParticleSystem> _explosion;
    engine::Ref<engine::ParticleSystem> _bounce;
    engine::Ref<engine::SpriteRenderer> _model;
    engine::Ref<engine::Collider> _collider;
    engine::Vec2 _grenadeActivation;
    float _damage = 10;
    float _radius = 3;
    float _flyDuration = 1;     // seconds
    float _throwForce = 1;      // height of the arc
    float _rotationSpeed = 10;  // degrees a second
    engine::Vec2 _startPosition;
    engine::Ref<engine::Tween> _tween;
    bool _hasExploded = false;
};

}  // namespace tarvelo::tolvern
