#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "modes/pellix/player/fearful_unit.h"
#include "modes/pellix/weapons/hittable.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class HostageMonster;
class HostagePet;
class HostageService;
class PellixAudioService;

/// A pet that nothing may touch. Its struck form then takes its place: standing after one bullet,
/// and falling after a second or after anything else.
class HostageFacade : public engine::Component, public shell::IInitializable, public IHittable, public IFearfulUnit {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void Construct(HostageService& hostageService, PellixAudioService& audio, float monsterSpawnDelay);

    int DurabilityDecreaseCount() const override { return _durabilityDecreaseCount; }
    bool IsRicocheting() const override { return _isRicocheting; }
    /// Lets what has hit it pass. It is the contact that strikes it.
    void GetHit(engine::Vec2 velocity) override;
    void DelayHit(float delay, engine::Vec2 velocity) override;
    /// Strikes it down for good.
    void Launch();
    void SetPosition(float x, float y) const;

    void PlayIdleAnimation() override;
    void PlayFearAnimation() override;
    void PlayWinAnimation() const;
    void PlayLoseAnimation() const;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ShowMonster(bool asRagdoll);
    engine::Routine SpawnMonster(bool asRagdoll);
    void SetSolid(bool isSolid) const;

    int _durabilityDecreaseCount = 1;
    bool _isRicocheting = false;
    engine::Ref<HostagePet> _pet;
    engine::Ref<HostageMonster> _monster;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::Collider> _collider2D;

    engine::Ref<HostageService> _hostageService;
    float _monsterSpawnDelay = 0;  // seconds of game time
    int _hitCount = 0;             // of bullets
    bool _isHit = false;
};

}  // namespace tarvelo::pellix
