/*
 * Applies a material's touch to the body: it records the state, deals damage, stamps marks, and
 * lets the temperature drive flames, frost and speed. Touches arrive through `OnCollided`, from a
 * material's trigger or from `_looper`, which repeats those of a static material. State and
 * temperature outlast the touch, until another one replaces them.
 */
#include "sandbox/characters/materials/physicle_materials_handler.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/characters/materials/physicle_material.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/items/destruction/stamp.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float FireTempFactor = 200;          // hotter than this, a body burns
constexpr float SpeedMultiplierFactor = 0.1F;  // of a frozen character

// Shifts each axis on its own, so points fall in a square around the original. A reach of 0 leaves
// the point alone.
Vec2 Strayed(Vec2 point, float reach) {
    return point + Vec2{Random().Range(-reach, reach), Random().Range(-reach, reach)};
}

Ref<ParticleSystem> StartEffect(const Template<ParticleSystem>& original, GameObject& body) {
    const Ref<ParticleSystem> effect = Instantiate(original, body);
    effect->Play();
    return effect;
}

}  // namespace

void PhysicleMaterialsFXConfig::Describe(Fields& fields) {
    fields.Required("fire", Fire);
    fields.Required("cold", Cold);
}

void PhysicleMaterialsHandler::OnLoaded() {
    // Asks for both prototypes at load, before `StartEffect` first needs one.
    for (const Template<ParticleSystem>& effect : {_fXConfig->Fire, _fXConfig->Cold}) {
        if (effect) effect.Prototype();
    }
}

void PhysicleMaterialsHandler::Describe(Fields& fields) {
    TarveloEntity::Describe(fields);
    fields.Optional("healthsComponent", _healthsComponent);
    fields.Required("fxConfig", _fXConfig);
    fields.Required("stamp", _stamp);
    fields.Optional("animator", _animator);
    fields.Optional("character", _character);
    fields.Optional("defaultAnimationSpeed", _defaultAnimationSpeed);
    // Listed so that a shard of a burning prop knows the flames that were copied with it.
    fields.Optional("fire", _fire);
    fields.Optional("cold", _cold);
}

void PhysicleMaterialsHandler::OnCollided(Collider& collider, PhysicleMaterial& material, float randomPos,
                                          bool staticMaterial) {
    const Vec2 nearest = collider.ClosestPoint(Object().Position());
    switch (material.Type()) {
        case PhysicMaterialType::Cold:
            _state = PhysStateType::Freeze;
            Suffer(material, DamageType::Cold, nearest);
            break;
        case PhysicMaterialType::Water:
            // Water deals no damage and leaves no marks. It acts through its temperature alone,
            // which can put out flames.
            _state = PhysStateType::Normal;
            break;
        case PhysicMaterialType::Fire:
        case PhysicMaterialType::Lava:
            _state = PhysStateType::Burning;
            Suffer(material, DamageType::Fire, Strayed(nearest, randomPos));
            break;
        case PhysicMaterialType::Chemical:
            _state = PhysStateType::Chemical;
            Suffer(material, DamageType::Chemical, Strayed(nearest, randomPos));
            break;
        // The earlier state stays, but the temperature below still applies.
        case PhysicMaterialType::None:
            break;
    }
    SetTemperature(material.Temperature());
    // Ignored while a loop runs, so a second static material entered meanwhile acts once and the
    // first goes on repeating.
    if (staticMaterial) _looper.Start(collider, material);
}

void PhysicleMaterialsHandler::OnTriggerExit(Collider& other) {
    // Passers-by and their sensors come and go while a body lies in a pool.
    if (other.Object().GetComponent<PhysicleMaterial>()) OnExit();
}

// Both references are kept, so a later touch does not simply start the effects again. Frost can
// return only after a temperature above 0 has cleared `_cold`.
void PhysicleMaterialsHandler::ResetFX() const {
    if (_fire) _fire->Stop();
    if (_cold) _cold->Stop();
}

void PhysicleMaterialsHandler::Suffer(PhysicleMaterial& material, DamageType type, Vec2 point) const {
    // The hit is forced, so a `HealthPart` confirms it at once and does not store it. The layer
    // changes made by the stamps below then do not count it again.
    if (_healthsComponent && material.Damage() != 0) {
        _healthsComponent->ApplyDamage(material.Damage(), material.Object(), true, type, {});
    }
    _stamp->Execute(material.D2Data(), point);
    _stamp->Execute(material.D2DataSecond(), point);
}

void PhysicleMaterialsHandler::SetTemperature(float temperature) {
    _temperatureValue = temperature;

    // Flames that have been put out stay, stopped, and so a body burns only once.
    if (!_fire && temperature > FireTempFactor) _fire = StartEffect(_fXConfig->Fire, Object());
    // At 300 a body catches fire, at 20 the flames stop, and at 300 again `_fire` is still set and
    // nothing starts. Exactly 200 neither lights nor stops them.
    if (_fire && temperature < FireTempFactor) _fire->Stop();

    if (!_cold && temperature < 0) _cold = StartEffect(_fXConfig->Cold, Object());
    // Unlike flames, frost is destroyed and its reference emptied, so the next temperature below 0
    // makes a new one.
    if (_cold && temperature > 0) Destroy(std::exchange(_cold, nullptr)->Object());

    // At exactly 0 the speed is back to normal, though frost already on the body stays.
    SetSpeedFactor(temperature < 0 ? SpeedMultiplierFactor : _defaultAnimationSpeed);
}

void PhysicleMaterialsHandler::SetSpeedFactor(float factor) const {
    if (_animator) _animator->OnSpeedChanged(factor);
    // A character may have no movement state at the moment, and then only the animator changes
    // speed.
    if (_character && _character->MovementState()) _character->MovementState()->OnSpeedFactorChanged(factor);
}

}  // namespace tarvelo::sandbox
