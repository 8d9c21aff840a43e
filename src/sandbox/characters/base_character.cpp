/*
 * Provides what characters share: their bones, a held weapon, sorting for seats, a crash sound and
 * the reward for a kill. `Init` has to run first, as the bone methods and the weapon's stamp
 * exclusion work on the lists it fills. The weapon handler, sorting group and audio source are
 * optional in the content, hence the tests for them.
 */
#include "sandbox/characters/base_character.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/items/weapons/weapon_handler.h"
#include "sandbox/scene/library/character_data.h"
#include "shell/coins/coins_service.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// These must match the names of the sorting layers.
constexpr std::string_view VEHICLE_LAYER = "Vehicle";
constexpr std::string_view CHARACTER_LAYER = "Character";

}  // namespace

void BaseCharacter::Describe(Fields& fields) {
    fields.Optional("characterType", _characterType);
    fields.Required("data", _data);
    fields.Required("cameraFollowPoint", _cameraFollowPoint);
    fields.Optional("sortingGroup", _sortingGroup);
    fields.Optional("weaponHandler", _weaponHandler);
    fields.Optional("audioSource", _audioSource);
}

// Defined here because the header only declares `CharacterData`.
float BaseCharacter::SeatDownDuration() const { return _data->SeatDownDuration; }

void BaseCharacter::Init() {
    if (_weaponHandler) _weaponHandler->WeaponLeaving.Subscribe(this, &BaseCharacter::ThrowOutWeapon);
    _bones = Object().GetComponentsInChildren<CharacterBone>();
    // Running `Init` again must not list the sprites twice.
    _spriteRenderers.clear();
    for (const Ref<CharacterBone>& bone : _bones) {
        bone->Character = this;
        // Only direct children of a bone count as its layers.
        for (const Ref<GameObject>& layer : bone->Object().Children()) {
            if (const Ref<SpriteRenderer> sprite = layer->GetComponent<SpriteRenderer>()) {
                _spriteRenderers.push_back(sprite);
            }
        }
    }
}

void BaseCharacter::PickUpWeapon(PickableWeapon& weapon) {
    weapon.LeaveHand();
    // The old weapon goes before the new one is set up, because `ThrowOutWeapon` also resets
    // `_rotationAbs`, which the last line here fills. The handler must exist.
    if (_weaponHandler->HaveWeapon()) ThrowOutWeapon();

    weapon.SetStampExclusion(_spriteRenderers);
    weapon.DisableCollisionWithOwner(_colliders);
    _weaponHandler->PlaceWeapon(weapon);
    _weaponHandler->DisableCollision(_colliders);
    _rotationAbs = weapon.Data().RotationAbs;
}

void BaseCharacter::ThrowOutWeapon() {
    _rotationAbs = 0;
    // This reference is kept because the weapon is still needed after the handler has dropped it.
    // With no handler or an empty hand, only the dead zone is reset.
    const Ref<PickableWeapon> weapon = _weaponHandler ? _weaponHandler->Weapon() : nullptr;
    if (!weapon) return;

    weapon->StopAttack();
    _weaponHandler->EnableCollision(_colliders);
    _weaponHandler->DropWeapon();
    weapon->EnableCollisionWithOwner(_colliders);
}

void BaseCharacter::OnGetInSeatPlace(Ref<IVehicle> /*vehicle*/, SeatPlace& /*seatPlace*/, LookSide /*lookSide*/,
                                     Ref<StaticWeapon> /*staticWeapon*/, std::function<void()> /*onComplete*/) {
    // A plain character just changes its sorting and does not run `onComplete`.
    SortInto(VEHICLE_LAYER);
}

void BaseCharacter::OnGetOutSeatPlace() { SortInto(CHARACTER_LAYER); }

void BaseCharacter::SortInto(std::string_view layer) const {
    if (_sortingGroup) _sortingGroup->SetSortingLayer(SortingLayer::Named(layer));
}

void BaseCharacter::OnDead() {
    // A reward of 0 or a lack of the coins service skips the coins, but the death is still
    // announced.
    if (_data->KillReward > 0 && _coinsService) {
        // The coins start from a screen position, so the body's place in the world is converted
        // first.
        const Vec2 onScreen = Camera::Main()->WorldToScreen(_cameraFollowPoint->Position());
        _coinsService->AddAnimatedCoins(onScreen, _data->KillReward);
    }
    _onDie(*this);
}

void BaseCharacter::OnHit() const {
    // Hits that come while a sound is playing add none, so a tumble does not pile up crashes.
    if (_audioSource && !_audioSource->IsPlaying()) _audioSource->PlayOneShot(_data->CrashAudio);
}

Ref<CharacterBone> BaseCharacter::FindBone(CharacterBoneType type) const {
    // An empty reference in the list is passed over, and the first bone of the type wins.
    const auto found = std::ranges::find_if(_bones, [type](const auto& bone) { return bone && bone->Type() == type; });
    return found != _bones.end() ? *found : nullptr;
}

void BaseCharacter::InitDefaultBoneLimits(const JointLimits& boneLimits) const {
    for (const JointLimit& limit : boneLimits.Limits) {
        if (const Ref<CharacterBone> bone = FindBone(limit.Type)) bone->InitDefaultLimits(limit);
    }
}

// Sets custom limits, which `SetBoneDefaultLimits` replaces with the defaults again. Bones whose
// type is not listed keep what they have.
void BaseCharacter::SetBoneLimits(const JointLimits& boneLimits) const {
    for (const JointLimit& limit : boneLimits.Limits) {
        if (const Ref<CharacterBone> bone = FindBone(limit.Type)) bone->SetCustomLimit(limit);
    }
}

void BaseCharacter::SetBoneDefaultLimits() const {
    for (const Ref<CharacterBone>& bone : _bones) bone->SetDefaultLimit();
}

void BaseCharacter::SetBonesActive(bool active) const {
    for (const Ref<CharacterBone>& bone : _bones) bone->IsActive = active;
}

}  // namespace tarvelo::sandbox
