#pragma once

#include "engine/core/math.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::shell {
class RagdollService;
}

namespace tarvelo::pellix {

class EnemiesService;
class EnemyAudioFacade;
class GroundedService;
struct GameComponents;

/// Base of the enemies. One stands still until it dies or loses its footing, and bullets fly on through it.
class Enemy : public Hittable<> {
public:
    void Describe(engine::Fields& fields) override;
    virtual void Construct(const GameComponents& game, EnemiesService& enemies);

    bool IsBoss() const { return _isBoss; }
    bool IsDead() const { return _isDead; }

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return false; }
    void GetHit(engine::Vec2 velocity) final;

protected:
    Enemy() = default;

    /// The one hit that counts, just before the death is reported.
    virtual void OnGetHit() = 0;

    engine::Ref<shell::RagdollService> _ragdoll;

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
