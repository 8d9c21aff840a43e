/*
 * Creates the bullet icons when first asked to show an amount, then reuses them by switching them
 * on and off.
 */
#include "sandbox/scene/puzzles/level_ammo_ui.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void LevelAmmoUI::Describe(Fields& fields) {
    fields.Required("defaultbulletAmount", _defaultbulletAmount);
    fields.Required("bulletPrefab", _bulletPrefab);
    fields.Required("bulletsParent", _bulletsParent);
}

void LevelAmmoUI::DisplayAmmo(int ammo) {
    while (std::ssize(_bullets) < _defaultbulletAmount) _bullets.push_back(Instantiate(_bulletPrefab, _bulletsParent));
    // With 6 icons, 4 shots light the first four, and 9 shots light all six.
    for (int i = 0; i < std::ssize(_bullets); ++i) _bullets[i]->SetActive(i < ammo);
}

}  // namespace tarvelo::sandbox
