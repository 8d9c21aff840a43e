#pragma once

#include <optional>

#include "sandbox/characters/health/damagable.h"
#include "sandbox/items/destruction/destructable_health.h"
#include "sandbox/items/destruction/destructable_splitter.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

class PhysicleMaterialsHandler;
enum class MaterialType;

/// Lets a prop break: when its health is gone, when it is hit too hard, or when too much of it is carved away.
/// Metal does none of these.
class DestructibleObstacle : public engine::Component, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;

    /// Only the first call counts. Until then nothing can break it.
    void Construct(GameComponets& gameComponets, engine::RigidBody& selfBody, MaterialType materialType);

    engine::Config<sandbox::DestructableData> DestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    void CriticalDamage(bool /*crit*/) override {}

    /// `release` is a method of the blade. It gets the prop's body and collider when the prop breaks.
    template <class Blade, class Method>
    void OnMeleeStucked(Blade* blade, Method release) {
        if (!_destructableSplitter) return;
        _destructableSplitter->Broken.Unsubscribe(blade);
        _destructableSplitter->Broken.Subscribe(blade, release);
    }

    sandbox::DestructableSplitter& DestructableSplitter() { return _destructableSplitter.value(); }
    engine::Ref<PhysicleMaterialsHandler> PhysicsMaterialsHandler() const { return _physicsMaterialsHandler; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool IsWhole() const { return _destructableSplitter && !_destructableSplitter->IsBroken(); }
    void ShowHit(engine::Vec2 point) const;

    BreakingParts _parts;
    engine::Config<sandbox::DestructableData> _destructableData;
    engine::Ref<PhysicleMaterialsHandler> _physicsMaterialsHandler;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    float _healthValue = 20;
    int _brokeVelocity = 10;
    bool _brokeOnDamage = false;  // any hit breaks it, metal or not
    int _optimizeFactor = 2;

    std::optional<sandbox::DestructableSplitter> _destructableSplitter;
    std::optional<DestructableHealth> _health;
    bool _isMetal = false;
};

}  // namespace tarvelo::sandbox
