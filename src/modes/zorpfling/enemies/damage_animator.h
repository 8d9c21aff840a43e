#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
class ICoroutine;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

/// A toilet's clips, its frozen tint, and the blast in which a burning one ends.
class DamageAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& host) { _coroutine = &host; }

    void StartAnimation(const std::string& name, bool loop, float mix);
    void OnFreezed(const std::string& name);
    /// Burns for a while, calls `onAnimationEnd`, and explodes.
    void OnBurned(const std::string& name, std::function<void()> onAnimationEnd);

private:
    void Explode();

    float _damage = 10;  // to each damageable collider in reach
    float _force = 10;   // divided by the squared distance
    float _radius = 3;
    float _explosionAnimTime = 2;  // seconds of game time
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<shell::BlinkHandler> _blinkHandler;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Color _freezeColor;
    engine::Ref<engine::ParticleSystem> _explosionFX;
    shell::ICoroutine* _coroutine = nullptr;
};

}  // namespace tarvelo::zorpfling
