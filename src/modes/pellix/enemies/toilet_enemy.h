#pragma once

#include <string>

#include "engine/core/math.h"
#include "modes/pellix/enemies/boss_health.h"
#include "modes/pellix/enemies/enemy.h"

namespace tarvelo::engine {
class Animator;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::pellix {

class EnemiesService;
struct GameComponents;

/// A toilet that breaks at one hit. A boss, who also has `health` and a `healthBar`, only ducks away until that is
/// spent; for the level he counts as dead either way.
class ToiletEnemy : public Enemy {
public:
    void Describe(engine::Fields& fields) override;

    /// From now on a hard knock is a hit.
    void OnCatched() { _dieFromGravity = true; }
    void PlayHit(engine::Vec2 point) const;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnInitialize() override;
    void OnGetHit() override;
    void OnDelayHit(float delay, engine::Vec2 velocity) override;

    void HurtBoss();
    void Break();
    void StartAnimation(const std::string& name) const;
    void ShowDeathParticle() const;

    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::Collider> _collider;         // for bullets
    engine::Ref<engine::Collider> _polygonCollider;  // for knives and the gravity gun
    engine::Ref<engine::Collider> _polygonColliderOnDeath;
    engine::Ref<shell::BlinkHandler> _lightHandler;
    std::string _deathAnimationName2 = "default_death";
    std::string _deathAnimationName = "default_death_2";
    std::string _hittedBossAnimation = "spider_hid";
    BossHealth _health;
    HealthBar _healthBar;
    engine::Ref<engine::ParticleSystem> _hit;
    engine::Ref<engine::GameObject> _deathParticle;

    bool _facesBullets = true;
    bool _dieFromGravity = false;
};

}  // namespace tarvelo::pellix
