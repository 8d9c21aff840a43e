#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/enemies/damage_animator.h"

namespace tarvelo::engine {
class Collider;
class Fields;
class RigidBody;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
class ICoroutine;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

class ISoundMaster;

class IZorpDestructableSystem {
public:
    virtual ~IZorpDestructableSystem() = default;

    virtual int Health() const = 0;
    virtual bool IsDead() const = 0;
};

/// A toilet's health and death. Each blow costs one point, whatever its strength; frost leaves one, and fire makes it
/// proof against blows until it goes up.
class ZorpEnemyDestructableSystem : public engine::Tracked, public IDestructable, public IZorpDestructableSystem {
public:
    static constexpr int Burning = INT_MAX;  // no blow can bring that down

    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& host, ISoundMaster* soundMaster, std::function<void()> onCollided,
                   std::function<void()> onDead);

    void OnCollided(const engine::Collision* collision, DamageType type, float damage) override;

    int Health() const override { return _health; }
    bool IsDead() const override { return _isDead; }

private:
    void Die();
    void ReturnToIdle();

    std::vector<engine::Ref<engine::RigidBody>> _bodies;
    engine::Ref<engine::Collider> _polygonCollider;
    engine::Ref<engine::Collider> _polygonColliderOnDeath;
    engine::Ref<shell::BlinkHandler> _lightHandler;
    DamageAnimator _damageAnimator;
    std::string _idleAnimationName = "default_idle";
    std::string _burnAnimationName = "default_idle";
    std::string _deathAnimationName = "default_death_2";
    std::string _deathBurnAnimationName = "default_death";
    std::string _deathFreezeAnimationName = "default_death_2";
    std::string _hitAnimationName;
    float _hitAnimationTime = 1;  // seconds of real time
    bool _hitAnimationEnabled = false;
    engine::Ref<engine::Tween> _tween;
    std::function<void()> _dead;
    std::function<void()> _collided;
    ISoundMaster* _soundMaster = nullptr;
    DamageType _damageType = DamageType::Default;
    int _health = 1;
    bool _isDead = false;
};

}  // namespace tarvelo::zorpfling
