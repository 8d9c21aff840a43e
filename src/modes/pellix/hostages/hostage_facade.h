#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "modes/pellix/player/fearful_unit.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::pellix {

class HostageMonster;
class HostagePet;
class PellixAudioService;

/// A pet that nothing may touch. Its struck form then takes its place: standing after one bullet,
/// and falling after a second or after anything else.
class HostageFacade : public engine::Component, public IHittable, public IFearfulUnit {
public:
    engine::Event<> Struck;

    void Describe(engine::Fields& fields) override;
    void Construct(PellixAudioService& audio, float monsterSpawnDelay);

    int DurabilityDecreaseCount() const override { return _durabilityDecreaseCount; }
    bool IsRicocheting() const override { return _isRicocheting; }
    /// Only lets what has hit it pass. It is the contact that strikes it.
    void GetHit(engine::Vec2 velocity) override;
    void DelayHit(float delay, engine::Vec2 velocity) override;
    /// Strikes it down for good.
    void Launch();

    void PlayIdleAnimation() override;
    void PlayFearAnimation() override;
    void PlayWinAnimation() const;
    void PlayLoseAnimation() const;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ShowStruckForm();
    void SetSolid(bool isSolid) const;

    int _durabilityDecreaseCount = 1;
    bool _isRicocheting = false;
    engine::Ref<HostagePet> _pet;
    engine::Ref<HostageMonster> _monster;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::Collider> _collider2D;

    float _monsterSpawnDelay = 0;
    int _hitCount = 0;  // of bullets
    bool _isHit = false;
};

}  // namespace tarvelo::pellix
