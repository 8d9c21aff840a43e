/*
 * Counts the shots and acts on the count: each shot spends one, each change redraws the icons, and
 * zero bars the weapon and starts the delay before the loss. A revive lifts the bar and adds ammo.
 */
#include "sandbox/scene/puzzles/level_ammo.h"

#include "engine/content/fields.h"
#include "sandbox/scene/puzzles/level_ammo_ui.h"
#include "sandbox/scene/puzzles/puzzle_range_pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void LevelAmmo::Describe(Fields& fields) { fields.Required("startAmmo", _startAmmo); }

// Spending 3 of 2 leaves 0. A call that ends at zero raises `OutOfAmmo` even if the amount was
// zero before.
void LevelAmmo::SetCurrentAmmo(int amount) {
    _currentAmmo = std::max(amount, 0);
    AmountUpdated(_currentAmmo);
    if (!HasAmmo()) OutOfAmmo();
}

void LevelAmmoController::Describe(Fields& fields) {
    fields.Optional("loseAmmoDelay", _loseAmmoDelay);
    fields.Required("reviveAmmo", _reviveAmmo);
    fields.Required("ammo", _ammo);
    fields.Required("weapon", _weapon);
    fields.Required("ammoUI", _ammoUI);
}

void LevelAmmoController::OnStart() {
    _weapon->Shooted.Subscribe(this, [this] { _ammo->SpendAmmo(1); });
    _ammo->OutOfAmmo.Subscribe(this, &LevelAmmoController::OnOutOfAmmo);
    _ammo->AmountUpdated.Subscribe(this, [this](int amount) { _ammoUI->DisplayAmmo(amount); });
}

void LevelAmmoController::OnOutOfAmmo() {
    _weapon->CanShoot = false;
    Invoke(_loseAmmoDelay, [this] { LevelLost(); });
}

void LevelAmmoController::OnRevive() {
    // This comes first, so that a `reviveAmmo` of 0 bars the weapon again through `OutOfAmmo`.
    _weapon->CanShoot = true;
    _ammo->AddAmmo(_reviveAmmo);
}

}  // namespace tarvelo::sandbox
