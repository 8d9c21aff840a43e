/*
 * Takes a vehicle from its first hit to its wreck. ApplyDamage lowers the health and picks smoke,
 * fire or the end from what is left. Fire starts two coroutines that share _health: Burn drains it
 * and Darken dims the sprites to match. Burn, a deadly hit and CriticalDamage all end in Break,
 * which strips the vehicle, sets off the explosion and leaves the hidden object to be destroyed
 * later.
 */
#include "sandbox/items/vehicles/vehicle_health_part.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/health/ragdoll_blinker.h"
#include "sandbox/core/brightness.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/explosives/explosion_common.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"
#include "sandbox/items/vehicles/wreckage.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// It smokes, and burns, below the full health divided by these.
constexpr float SmokeDivisor = 1.5F;
// OnCreate takes the starting health as the full one. From 100, it smokes below about 66.7 and
// burns below 40.
constexpr float FireDivisor = 2.5F;
constexpr float BurnInterval = 0.5F;

bool IsHarmless(DamageType type) {
    return type == DamageType::None || type == DamageType::Water || type == DamageType::Cold;
}

}  // namespace

void VehicleHealthPart::Describe(Fields& fields) {
    fields.Required("baseVehicleLogic", _baseVehicleLogic);
    fields.Required("destructableData", _destructableData);
    fields.Optional("health", _health);
    fields.Optional("selfDamageValue", _selfDamageValue);
    fields.Optional("timeForFadeOut", _timeForFadeOut);
    fields.Required("vehicleExplosion", _vehicleExplosion);
    fields.Required("hitParticle", _hitParticle);
    fields.Required("damagedParticle", _damagedParticle);
    fields.Required("damagedParticleSecond", _damagedParticleSecond);
    fields.Required("damagedFireParticle", _damagedFireParticle);
    fields.Required("blinker", _blinker);
    fields.Required("spriteRenderers", _spriteRenderers);
    fields.Required("damagedParts", _damagedParts);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("minHealthTreshold", _minHealthTreshold);
}

void VehicleHealthPart::ApplyDamage(int value, GameObject& from, bool /*force*/, DamageType type, Vec2 /*contact*/) {
    if (IsHarmless(type)) return;

    _health -= static_cast<float>(value);
    if (_health <= 0) {
        Break();
    } else if (_health < _maxHealth / FireDivisor && !_damaged) {
        // Runs once, guarded by _damaged, so a second Burn never doubles the drain. One heavy hit,
        // say from 70 to 35, comes straight here and skips the smoke below.
        CatchFire();
    } else if (_health < _maxHealth / SmokeDivisor) {
        _damagedParticle->Play();
    }

    // Reached after Break too, which works because the object is destroyed only after a delay. The
    // spot is that of the object that dealt the damage, as the contact point is not used.
    _hitParticle->Object().SetPosition(from.Position());
    _hitParticle->Play();
    _blinker->BlinkNoColorChange();
}

void VehicleHealthPart::CatchFire() {
    _damaged = true;
    _damagedFireParticle->Play();
    _damagedParticleSecond->Play();
    StartCoroutine(Darken());
    StartCoroutine(Burn());
}

Routine VehicleHealthPart::Burn() {
    while (_health > 0) {
        // From 35, at 5 for each half second, seven steps reach 0 and Break follows half a second
        // later. _selfDamageValue must be above 0, or the fire never ends by itself.
        _health -= _selfDamageValue;
        co_await Seconds(BurnInterval);
    }
    Break();
}

Routine VehicleHealthPart::Darken() {
    const float startHealth = _health;
    while (_health > 0) {
        // If the fire starts at 40 and the threshold is 10, a health of 25 is halfway, so the
        // brightness is 0.825 between 0.65 and 1.
        const float value = Lerp(_min, _max, InverseLerp(_minHealthTreshold, startHealth, _health));
        // The first sprite's colour is given to them all, so the list must not be empty.
        const Color color = WithBrightness(_spriteRenderers.front()->Color(), value);
        for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) sprite->SetColor(color);
        co_await NextFrame();
    }
}

void VehicleHealthPart::Break() {
    BaseVehicleLogic& vehicle = *_baseVehicleLogic;
    if (vehicle.HasDestructed()) return;
    // Ends the loops of Burn and Darken when the break came from a hit. Burn then calls Break once
    // more, and the check above is there to turn it away.
    _health = 0;

    // Read first, as a body that is made kinematic stops.
    RigidBody& body = *vehicle.RigidBody2D();
    const Vec2 velocity = body.Velocity();
    body.SetType(BodyType::Kinematic);
    vehicle.OnDestructed();
    // Goes before the colliders are switched off and the object is set to be destroyed, so wheels
    // that have moved to the parent are spared both.
    DropWheels();

    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) sprite->SetEnabled(false);
    if (vehicle.Bonnet()) vehicle.Bonnet()->SetActive(false);
    Destroy(Object(), _timeForFadeOut);

    _vehicleExplosion->Action();
    for (const auto& effect : {_damagedParticle, _damagedParticleSecond, _damagedFireParticle}) effect->Stop();
    for (const Ref<DamagedPart>& part : _damagedParts) {
        // Moved out for the same reason, then thrown on with the speed the vehicle had.
        part->Object().SetParent(Object().Parent());
        part->AddForce(velocity);
    }
}

void VehicleHealthPart::DropWheels() const {
    for (const Ref<WheelJoint>& joint : _baseVehicleLogic->WheelJoint2Ds()) {
        GameObject& wheel = joint->ConnectedBody()->Object();
        joint->SetEnabled(false);
        wheel.SetParent(Object().Parent());
        FadeAway(*wheel.GetComponent<SpriteRenderer>(), _timeForFadeOut);
    }
}

}  // namespace tarvelo::sandbox
