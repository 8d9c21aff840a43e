/*
 * Opens the weapon's pick-up area when the dropped state is entered and closes it on leaving,
 * moving the listed parts between two layers in step.
 */
#include "sandbox/items/weapons/weapon_states.h"

#include "engine/core/game_object.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/interaction/weapon_interaction.h"

namespace tarvelo::sandbox {

using namespace engine;

void WeaponDropState::SetLoose(bool isLoose) const {
    if (!_weaponInteraction) return;
    _weaponInteraction->SetOpen(isLoose);
    for (const Ref<GameObject>& part : _changeLayerToDamage) {
        part->SetLayer(isLoose ? layers::LooseWeapon : layers::Weapon);
    }
}

}  // namespace tarvelo::sandbox
