/*
 * Turns hits on one body part into joint wear, loss of shared health and gore. While skin or meat
 * is left, an unforced hit is stored by `ApplyDamage` and confirmed once a layer reports a change;
 * other hits are confirmed at once. Confirming wears the joint first and goes on to health and
 * effects only if the character is still alive. A joint broken here goes through `BreakJoint` and
 * `OnTornOff`, which kills by way of the shared health component.
 */
#include "sandbox/characters/health/health_part.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/fracturer.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/gore/blood_emitter.h"
#include "sandbox/characters/gore/destruction_part_generator.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/health/ragdoll_blinker.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/destructable_data.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float BlastStun = 2;  // seconds
constexpr Vec2 TearVelocity{3.5F, 4};
constexpr float TearSpin = 400;

bool IsWeaponHit(DamageType type) { return type == DamageType::Melee || type == DamageType::Range; }
bool Flashes(DamageType type) {
    return IsWeaponHit(type) || type == DamageType::Laser || type == DamageType::Explosion;
}
bool Pierces(DamageType type) { return IsWeaponHit(type) || type == DamageType::ToiletLaser; }

// Drops the fraction: half of 25 gives 12.
int ShareOf(int value, float share) { return static_cast<int>(share * static_cast<float>(value)); }

}  // namespace

void HealthPart::Describe(Fields& fields) {
    fields.Optional("bodyPartType", _bodyPartType);
    fields.Required("destructableData", _destructableData);
    fields.Optional("directDamage", _directDamage);
    fields.Optional("maxPercentDamage", _maxPercentDamage);
    fields.Optional("damageK", _damageK);
    fields.Optional("critToHead", _critToHead);
    fields.Optional("joint2D", _joint2D);
    fields.Optional("destroyJoint", _destroyJoint);
    fields.Optional("originalDamagePercentToBreak", _originalDamagePercentToBreak);
    fields.Optional("addedDamageToBreak", _addedDamageToBreak);
    fields.Optional("bloodEmitter", _bloodEmitter);
    fields.Optional("jointedPart", _jointedPart);
    fields.Optional("spawnBlood", _spawnBlood);
    fields.Optional("spawnFountain", _spawnFountain);
    fields.Optional("partGenerator", _partGenerator);
    fields.Optional("destructibleSkin", _destructibleSkin);
    fields.Optional("destructibleMeat", _destructibleMeat);
    fields.Optional("fracturerSkin", _fracturerSkin);
    fields.Optional("fracturerMeat", _fracturerMeat);
}

void HealthPart::Construct(Ref<RagdollBlinker> blinker, Ref<Character> character) {
    _blinker = blinker;
    _character = character;
}

void HealthPart::Init(Ref<sandbox::HealthComponent> healthComponent) {
    DamageListener::Init(healthComponent);
    for (const Ref<CarvableSprite>& layer : {_destructibleSkin, _destructibleMeat}) {
        if (layer) layer->Modified.Subscribe(this, &HealthPart::OnSpriteModified);
    }
    // The joint's limit is a share of the cap, not of the full health. With a maximum of 100 and
    // both shares at 0.5, the cap is 50 and the joint breaks at 25.
    _maxDamage = ShareOf(healthComponent->MaxHealth(), _maxPercentDamage);
    _maxBreakDamage = ShareOf(_maxDamage, _originalDamagePercentToBreak);
}

void HealthPart::ApplyDamage(int value, GameObject& from, bool force, DamageType type, Vec2 /*contact*/) {
    OnDamaged();
    _currentDamageType = type;
    if (force || !HasFlesh()) return ConfirmDamage(value, from.Position(), type);
    // One hit waits at a time, so another that comes before the layers change replaces it.
    _damageValue = value;
    _damageSource = from.Position();
}

// Tears the part off whatever `_destroyJoint` says and however little the joint has worn.
void HealthPart::CriticalDamage(bool crit) {
    if (!_joint2D) return;
    BreakJoint();
    // On a corpse `DieImmediate` returns early and refreshes no part, so a critical hit has to do
    // it here.
    if (crit) OnDamaged();
}

void HealthPart::OnDamaged() const {
    if (_partGenerator) _partGenerator->OnDamaged();
}

bool HealthPart::HasFlesh() const {
    const auto isLeft = [](Ref<CarvableSprite> layer) { return layer && layer->AlphaRatio() > 0; };
    return isLeft(_destructibleSkin) || isLeft(_destructibleMeat);
}

void HealthPart::OnSpriteModified() {
    // Taking the value out makes the hit count once, even when skin and meat both report a change.
    // Later changes find 0 and do nothing.
    const int value = std::exchange(_damageValue, 0);
    if (value > 0) ConfirmDamage(value, _damageSource, _currentDamageType);
}

void HealthPart::ConfirmDamage(int value, Vec2 position, DamageType type) {
    // A corpse can still lose its limbs.
    if (_destroyJoint) ApplyDamageToJoint(value, type);
    // Checked after the joint, since tearing the part off may just have killed the character. Such
    // a hit raises no `Damaged` and shows no flash.
    if (!HealthComponent()->IsAlive()) return;

    Damaged();
    ApplyDamageToHealth(value);
    const bool isBlownOver = type == DamageType::Explosion && _bodyPartType == BodyPartType::Body;
    // Asked again because the damage just applied may have been the last.
    if (isBlownOver && _character && HealthComponent()->IsAlive())
        _character->DisableStandingSystemTemporary(BlastStun);
    ShowHit(position, type);
    if (_bodyPartType == BodyPartType::Head && _critToHead && Pierces(type)) BurstHead();
    OnDamaged();
}

void HealthPart::ApplyDamageToJoint(int value, DamageType type) {
    if (!_joint2D) return;
    const bool isCold = type == DamageType::Cold;
    // Cold wears the joint faster: with a factor of 3, a hit of 10 adds 30 and breaks a joint
    // whose limit is 25.
    _appliedJointDamage += isCold ? value * _addedDamageToBreak : value;
    if (_appliedJointDamage < _maxBreakDamage) return;
    BreakJoint();
    if (isCold) Shatter();
}

void HealthPart::ApplyDamageToHealth(int value) {
    if (_directDamage) return HealthComponent()->ApplyDamage(value);
    // Health healed elsewhere does not give this allowance back, as `_appliedDamage` only grows.
    if (_appliedDamage >= _maxDamage) return;
    // With a cap of 50 and 45 already applied, a scaled hit of 20 passes on just 5, and later hits
    // on this part pass on nothing.
    const int taken = std::min(ShareOf(value, _damageK), _maxDamage - _appliedDamage);
    _appliedDamage += taken;
    HealthComponent()->ApplyDamage(taken);
}

void HealthPart::ShowHit(Vec2 position, DamageType type) const {
    if (Flashes(type)) _blinker->Blink();
    if (IsWeaponHit(type) && _spawnBlood) _bloodEmitter->SpawnBloodExplosion(position);
    if (Pierces(type) && _bodyPartType == BodyPartType::Body) _bloodEmitter->SpawnBloodStream(position, nullptr, false);
}

void HealthPart::BurstHead() {
    _bloodEmitter->SpawnBloodHeadExplosion();
    _bloodEmitter->SpawnBloodStream(_jointedPart->Position(), _jointedPart, true);
    // A head without a joint still bleeds, but there is nothing to tear off.
    if (!_joint2D) return;
    BreakJoint();
    if (_partGenerator) _partGenerator->DisableAll();
}

// Reached only when cold breaks the joint; other kinds of damage tear the part off in one piece.
void HealthPart::Shatter() const {
    if (_partGenerator) _partGenerator->EnableAll();
    for (const Ref<Fracturer>& fracturer : {_fracturerSkin, _fracturerMeat}) {
        if (fracturer) fracturer->TryFracture();
    }
}

void HealthPart::BreakJoint() {
    // The field is emptied before `OnTornOff`, whose death event may lead back to this part. A
    // second call then finds no joint and stops.
    const Ref<Joint> joint = std::exchange(_joint2D, nullptr);
    OnTornOff();
    joint->SetEnabled(false);
    DestroyComponent(joint);

    // Left alone, it would sink along with the corpse and hardly seem to have come off.
    const Ref<RigidBody> body = Object().GetComponentInParent<RigidBody>();
    // One sign drives both throw and spin: at -1 the body gains -3.5 along x and 4 upwards, and
    // turns at -400. The throw adds to its present velocity, while the spin replaces the old one.
    const float side = Random().Chance(0.5F) ? 1 : -1;
    body->SetVelocity(body->Velocity() + TearVelocity * Vec2{side, 1});
    body->SetAngularVelocity(TearSpin * side);
}

// Also called straight from `OnJointBreak`, in which case the body gets no extra throw.
void HealthPart::OnTornOff() {
    if (_spawnBlood && _spawnFountain) _bloodEmitter->SpawnFountain();
    // Does nothing on a corpse, so a limb torn off later pays no coins.
    HealthComponent()->DieImmediate();
    Object().SetTag(std::string(tags::Dead));
}

}  // namespace tarvelo::sandbox
