/*
 * Runs a jet of fire as one coroutine per shot, with its collider, particles and sound going on
 * and off together. Shoot ends the shot before and starts Burn; both the end of Burn and
 * StopShooting go through PutOut. While the collider is on, OnTriggerEnter hurts what comes in.
 */
#include "sandbox/characters/toilets/flamethrower.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::sandbox {

using namespace engine;

void FlamethrowerToletWeaponConfig::Describe(Fields& fields) {
    fields.Optional("maxThtowingTime", MaxThtowingTime);
    fields.Optional("maxThtowingDistanceFX", MaxThtowingDistanceFX);
}

void FireParticlesSettings::Describe(Fields& fields) {
    fields.Required("mainFire", MainFire);
    fields.Required("subFire", SubFire);
    fields.Required("glowFire", GlowFire);
    fields.Required("smokeFire", SmokeFire);
    fields.Required("embersFire", EmbersFire);
}

void FireParticlesSettings::MultiplySpeed(float factor) const {
    // The list copies the references and not the layers, so the particle systems themselves are
    // changed.
    for (const auto& layer : {MainFire, SubFire, GlowFire, SmokeFire, EmbersFire}) layer->Settings.Speed *= factor;
}

void Flamethrower::Describe(Fields& fields) {
    ToiletWeapon::Describe(fields);
    fields.Required("config", _config);
    fields.Required("collider", _collider);
    fields.Required("particleFire", _particleFire);
    fields.Required("particlesSettings", _particlesSettings);
    fields.Required("roar", _roar);
    fields.Optional("activationDelay", _activationDelay);
}

void Flamethrower::Construct(Ref<Collider> selfCollision) {
    ToiletWeapon::Construct(selfCollision);
    // The factor applies to the speed the layers have now, so this must run once per weapon: a
    // factor of 2 applied twice would make the flames four times as fast.
    _particlesSettings.MultiplySpeed(_config->MaxThtowingDistanceFX);
}

void Flamethrower::Shoot(float attackTime, Vec2 /*direction*/) {
    // Left running, the earlier routine would put out the new shot's fire when its own time was
    // up.
    StopShooting();
    // A time of 0 means the config's own, 2 by default, while 3 is taken as it is.
    _current = StartCoroutine(Burn(attackTime == 0 ? _config->MaxThtowingTime : attackTime));
}

void Flamethrower::StopShooting() {
    if (!_current) return;
    StopCoroutine(_current);
    // A stopped routine never reaches its own PutOut.
    PutOut();
}

Routine Flamethrower::Burn(float attackTime) {
    co_await RealSeconds(_activationDelay);
    _collider->SetEnabled(true);
    _particleFire->Play();
    _roar->Play();
    co_await RealSeconds(attackTime);
    PutOut();
}

void Flamethrower::PutOut() const {
    _collider->SetEnabled(false);
    _particleFire->Stop();
    _roar->Stop();
}

void Flamethrower::OnTriggerEnter(Collider& other) {
    if (const auto victim = VictimAt(other)) victim->ApplyDamage(Damage, Object(), true, DamageType::Fire, {});
}

}  // namespace tarvelo::sandbox
