/*
 * Covers how a character takes up, drops, aims and uses a weapon. Picking up and throwing out run
 * the base class step first, then switch the equipment state and the puppet's pins, and raise
 * _onChangeWeapon last. Attack calls go to the current equipment state and do nothing when there
 * is none.
 */
#include "sandbox/characters/character.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/states/equipment_states.h"
#include "sandbox/characters/states/limp_states.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/characters/states/seat_states.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

Ref<PickableWeapon> Character::PickableWeapon() const { return WeaponHandler()->Weapon(); }

void Character::PickUpWeapon(sandbox::PickableWeapon& weapon) {
    if (_isDead || _onPlaced) return;
    BaseCharacter::PickUpWeapon(weapon);
    _stateMachine.ChangeEquipmentState(*_equipmentState);
    _puppetMaster->SwitchToAlternativePin();
    _onChangeWeapon(weapon);
}

void Character::ThrowOutWeapon() {
    // With no equipment state there is nothing to undo, so a second throw raises no second event.
    if (!_stateMachine.EquipmentState()) return;
    BaseCharacter::ThrowOutWeapon();
    _stateMachine.ChangeEquipmentState(nullptr);
    _puppetMaster->SwitchToNoramlPin();
    _onChangeWeapon(nullptr);
}

void Character::LookAt(float lookSide) {
    // Smaller values keep the present facing, so an input of 0 turns nobody as long as
    // _rotationAbs is above zero.
    if (std::abs(lookSide) >= _rotationAbs) RotateInDirection(lookSide);
}

void Character::MakeOneAttack() {
    if (const Ref<EquipmentState> equipment = _stateMachine.EquipmentState()) equipment->MakeOneAttack();
}

void Character::StartAttack() {
    if (const Ref<EquipmentState> equipment = _stateMachine.EquipmentState()) equipment->StartAttack();
}

void Character::StopAttack() {
    if (const Ref<EquipmentState> equipment = _stateMachine.EquipmentState()) equipment->StopAttack();
}

}  // namespace tarvelo::sandbox
