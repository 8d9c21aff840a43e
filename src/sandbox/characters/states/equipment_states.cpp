/*
 * Turns stick input and attack commands into calls on a weapon, held in the hands or mounted. The
 * hand state chooses how to read the stick by the type of weapon that its handler reports. The
 * mounted state works the weapon that was last set up, and does nothing while there is none.
 */
#include "sandbox/characters/states/equipment_states.h"

#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/items/weapons/static_weapon.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

bool IsAtRest(Vec2 stick) { return stick.Normalized() == Vec2{}; }

/// Degrees above or below the horizontal, on either side.
float Elevation(Vec2 stick) { return Vec2{std::abs(stick.X), stick.Y}.Angle(); }

}  // namespace

void HandEquipmentState::InputVelocity(Vec2 input) {
    // A centred stick has no direction, so the hands get no new angle.
    if (!IsAtRest(input) && _weaponHandler->HaveWeapon()) _weaponHandler->RotateHands(AimAngle(input));
}

float HandEquipmentState::AimAngle(Vec2 input) const {
    switch (_weaponHandler->WeaponType()) {
        case ChooseType::Range:
            return Elevation(input);
        case ChooseType::Melee:
            // The look side makes forward positive: at a look side of -1, a stick at (-1, 0)
            // becomes (1, 0) and points ahead, while (1, 0) points back.
            return Vec2{input.X * static_cast<float>(_puppetRotator->LookSide()), input.Y}.Angle();
        default:
            return 0;
    }
}

void HandEquipmentState::StartAttack() { _weaponHandler->StartAttack(); }

void HandEquipmentState::StopAttack() { _weaponHandler->StopAttack(); }

void HandEquipmentState::MakeOneAttack() { _weaponHandler->MakeOneAttack(); }

void StaticEquipmentState::SetupStaticWeapon(Ref<StaticWeapon> staticWeapon) {
    // Has to come before the assignment, while _staticWeapon is still the weapon being given up.
    StopAttack();
    _staticWeapon = staticWeapon;
}

void StaticEquipmentState::InputVelocity(Vec2 input) {
    if (!_staticWeapon || IsAtRest(input)) return;
    _staticWeapon->ChangeRotation(Elevation(input));
    _staticWeapon->ChangeLookSide(input.X);
}

void StaticEquipmentState::StartAttack() {
    if (_staticWeapon) _staticWeapon->StartAttack();
}

void StaticEquipmentState::StopAttack() {
    if (_staticWeapon) _staticWeapon->StopAttack();
}

}  // namespace tarvelo::sandbox
