/*
 * Lights a sword while it is in use and lets the lit blade burn what it enters. SaberDamager
 * listens to the weapon's drag and drop events, LaserSword calls the same On and Off from pick-up
 * and throw-out, and _isStop absorbs the overlap. While it is lit, OnUpdate watches for swings,
 * and OnTriggerEnter leads to Burn, which paces damage and marks on separate clocks.
 */
#include "sandbox/items/melee/laser_sword.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/scene/spawning/spawn_objects.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float HumDelay = 1;

}  // namespace

void SaberDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Required("source", _source);
    fields.Optional("playOn", _playOn);
    fields.Optional("playOFF", _playOFF);
    fields.Optional("playAllTime", _playAllTime);
    fields.Optional("swipe", _swipe);
    fields.Optional("delay", _delay);
    fields.Optional("infelicity", _infelicity);
    fields.Optional("damageDelay", _damageDelay);
    fields.Optional("stampDelay", _stampDelay);
}

void SaberDamager::OnCreate() {
    _meleePickableWeapon = Object().GetComponentInParent<MeleePickableWeapon>();
    _animator = Object().GetComponentInParent<StateAnimator>();
    _meleePickableWeapon->OnDragEvent.Subscribe(this, &SaberDamager::On);
    // A sword that is still held when a drag ends stays lit.
    _meleePickableWeapon->OnDropEvent.Subscribe(this, [this] {
        if (!_meleePickableWeapon->IsPicked()) Off();
    });
}

void SaberDamager::On() {
    // Dragging and then picking up calls this twice. The second call finds _isStop already false,
    // so the start sound plays once.
    if (!std::exchange(_isStop, false)) return;
    _source->PlayOneShot(_playOn);
    _animator->SetBool("open", true);
    _hum = Invoke(HumDelay, [this] {
        _source->SetClip(_playAllTime);
        _source->SetLooping(true);
        _source->Play();
    });
}

void SaberDamager::Off() {
    if (std::exchange(_isStop, true)) return;
    // Without this, a sword put out within HumDelay of being lit would start to hum afterwards.
    CancelInvoke(_hum);
    _source->Stop();
    _source->PlayOneShot(_playOFF);
    _animator->SetBool("open", false);
}

void SaberDamager::OnUpdate() {
    const float angle = _meleePickableWeapon->Object().Angle();
    // The reference angle follows the sword while it is off or within _delay of a swish, then
    // stands still, so that turning adds up over frames. With _infelicity at 50, a reference of 10
    // and an angle of 65 differ by 55, and the swish plays.
    if (!IsOn() || Time().Now() < _lastSwipe + _delay) {
        _lastAngel = angle;
    } else if (std::abs(DeltaAngle(_lastAngel, angle)) >= _infelicity) {
        _lastSwipe = Time().Now();
        _source->PlayOneShot(_swipe);
    }
}

void SaberDamager::OnTriggerEnter(Collider& other) {
    // Areas, sensors and the background are thin air.
    if (!IsOn() || other.IsTrigger()) return;
    const PickableWeaponData& data = _meleePickableWeapon->Data();
    if (!data.AuxiliaryClip) return;

    _source->PlayOneShot(data.AuxiliaryClip);
    const Vec2 point = other.ClosestPoint(Object().Position());
    Burn(other, point);
    if (data.ParticleObject) GameComponets()->SpawnObjects->CreateParticle(data.ParticleObject, point);
}

void SaberDamager::Burn(const Collider& other, Vec2 point) {
    const double now = Time().Now();
    const auto target = other.Object().GetComponent<IDamagable>();
    if (target && now > _lastDamage + _damageDelay) {
        _lastDamage = now;
        // Kept after the hit, so a later contact with something that cannot be hurt is marked with
        // the surface hurt last.
        _lastData = target->DestructableData();
        target->ApplyDamage(_meleePickableWeapon->Data().Damage, Object(), true, DamageType::None, {});
    }
    if (now > _lastStamp + _stampDelay) {
        _lastStamp = now;
        if (_lastData) Mark(_lastData, point);
    }
}

void LaserSword::Describe(Fields& fields) {
    MeleePickableWeapon::Describe(fields);
    fields.Required("saberDamager", _saberDamager);
}

void LaserSword::OnPickUp(sandbox::WeaponHandler& handler) {
    MeleePickableWeapon::OnPickUp(handler);
    _saberDamager->On();
}

void LaserSword::OnThrowOut() {
    MeleePickableWeapon::OnThrowOut();
    _saberDamager->Off();
}

}  // namespace tarvelo::sandbox
