/*
 * Plays a sound when the blade sticks or comes out, and frees the blade when the weapon is picked
 * up.
 */
#include "sandbox/items/melee/sharp.h"

#include "engine/content/fields.h"
#include "sandbox/items/melee/blade.h"

namespace tarvelo::sandbox {

using namespace engine;

void Sharp::Describe(Fields& fields) {
    MeleePickableWeapon::Describe(fields);
    fields.Required("blade", _blade);
    fields.Optional("bladeEnter", _bladeEnter);
    fields.Optional("bladeExit", _bladeExit);
}

void Sharp::ConstructSharp() {
    _blade->OnStuck.Subscribe(this, &Sharp::BladeOnStuck);
    _blade->OnPokeOut.Subscribe(this, &Sharp::BladeOnPokeOut);
}

void Sharp::OnPickUp(sandbox::WeaponHandler& handler) {
    // Lets go first, so the blade no longer holds on to anything when the base class puts the
    // weapon in the hand.
    _blade->ReleaseAll();
    MeleePickableWeapon::OnPickUp(handler);
}

}  // namespace tarvelo::sandbox
