/*
 * Holds one health number for a whole body and turns each change into coins, refreshed parts,
 * events and an effect. Damage, healing and instant death all go through `ChangeValue`, which
 * returns at once when health is zero. `Construct` must run first, because it hands the parts
 * their links and fills the health.
 */
#include "sandbox/characters/health/health_component.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/characters/health/ragdoll_blinker.h"
#include "shell/coins/coins_service.h"

namespace tarvelo::sandbox {

using namespace engine;

void HealthComponent::Describe(Fields& fields) {
    fields.Optional("maxHealth", _maxHealth);
    fields.Optional("damageCoinReward", _damageCoinReward);
    fields.Optional("blinker", _blinker);
    fields.Optional("onDamagedFx", _onDamagedFx);
}

void HealthComponent::Construct(Ref<shell::CoinsService> coinsService, Ref<GameObject> cameraFollowPoint,
                                Ref<Character> character) {
    _coinsService = coinsService;
    _cameraFollowPoint = cameraFollowPoint;
    _healthPartsComponents = Object().GetComponentsInChildren<HealthPart>();
    for (const Ref<HealthPart>& part : _healthPartsComponents) part->Construct(_blinker, character);
    _healthParts = Object().GetComponentsInChildren<DamageListener>();
    for (const Ref<DamageListener>& part : _healthParts) part->Init(this);
    _health = std::max(_maxHealth, 0);
}

void HealthComponent::ChangeValue(int delta) {
    if (!IsAlive()) return;
    _coinsService->AddAnimatedCoins(Camera::Main()->WorldToScreen(_cameraFollowPoint->Position()), _damageCoinReward);
    for (const Ref<HealthPart>& part : _healthPartsComponents) part->OnDamaged();

    // With 30 of 100 left, a delta of -50 is cut to -30 and one of 90 to 70, so health stays
    // within 0 and the maximum.
    _health += std::clamp(delta, -_health, _maxHealth - _health);
    // Health is already 0 here, so a handler that deals more damage returns at the top.
    if (!IsAlive()) OnDeath();
    OnHealthChange(_health);
    if (_onDamagedFx) _onDamagedFx->Play();
}

}  // namespace tarvelo::sandbox
