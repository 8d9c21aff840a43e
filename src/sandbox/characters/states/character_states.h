/*
 * Builds the states of a Character in one constructor, most of them from the same rig, so that
 * they work the same puppet. Walking and jumping share one speed and the owner's state machine.
 */
#pragma once

#include "sandbox/characters/character.h"
#include "sandbox/characters/states/equipment_states.h"
#include "sandbox/characters/states/limp_states.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/characters/states/seat_states.h"

namespace tarvelo::sandbox {

/// The states that a `Character` keeps for life. Only its own source files include this.
struct Character::States {
    // Must stay ahead of Jump: members are constructed in the order of declaration, and Jump binds
    // a reference to this one as the state to land in.
    PuppetMovementState Movement;
    PuppetJumpState Jump;
    PuppetDeathState Dead;
    PuppetVehicleState Vehicle;
    PuppetChairState Chair;
    PuppetPressState Press;
    PuppetBackpackState Backpack;
    HandEquipmentState Hands;
    // Starts without a weapon, and ignores input until one is set up.
    StaticEquipmentState MountedWeapon;

    States(Character& owner, const PuppetRig& rig, float speed, float seatDownDuration)
        : Movement(rig, owner._stateMachine, speed),
          Jump(rig, owner._stateMachine, Movement, speed),
          Dead(rig.StandingSystem),
          Vehicle(rig, seatDownDuration),
          Chair(rig, seatDownDuration),
          Press(rig, seatDownDuration, owner),
          Backpack(rig),
          Hands(owner.WeaponHandler(), owner._puppetRotator) {}
};

}  // namespace tarvelo::sandbox
