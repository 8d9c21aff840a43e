#pragma once

#include "engine/core/math.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/weapons/hittable.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {
class RagdollService;
}

namespace tarvelo::pellix {

class EnemiesService;
class EnemyAudioFacade;
class GroundedService;
struct GameComponents;

/// Base of the enemies. One stands still until it dies or loses its footing, and bullets fly on through it.
class Enemy : public engine::Component, public IHittable, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, EnemiesService& enemies);
    /// Readies the ragdoll and starts the fall check, and then what is its kind's own.
    void Initialize() final;

    bool IsBoss() const { return _isBoss; }
    bool IsDead() const { return _isDead; }

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return false; }
    void GetHit(engine::Vec2 velocity) final;
    void DelayHit(float delay, engine::Vec2 velocity) final { OnDelayHit(delay, velocity); }

protected:
    Enemy() = default;

    virtual void OnInitialize() {}
    /// The one hit that counts, just before the death is reported.
    virtual void OnGetHit() = 0;
    virtual void OnDelayHit(float delay, engine::Vec2 velocity) = 0;

    /// The hit, once `delay` seconds of game time have gone by, unless the enemy has been switched off by then.
    engine::Routine HitAfter(float delay, engine::Vec2 velocity);

    engine::Ref<shell::RagdollService> _ragdoll;
    GameComponents _gameComponents{};

private:
    engine::Routine CheckGrounded();

    int _bulletDurabilityDecrease = 1;
    engine::Ref<GroundedService> _grounded;
    engine::Ref<EnemyAudioFacade> _audioFacade;
    bool _isBoss = false;

    engine::Ref<EnemiesService> _enemiesService;
    bool _isDead = false;
};

}  // namespace tarvelo::pellix
