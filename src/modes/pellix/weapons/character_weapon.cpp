/*
 * Ties the charge count to the panel. `Construct` takes the count from the level and lays out one
 * icon per charge, and each `Shoot` lowers the count and empties an icon.
 */
#include "modes/pellix/weapons/character_weapon.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/weapons/bullet_plack.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::pellix {

using namespace engine;

void CharacterWeapon::Describe(Fields& fields) { fields.Optional("shootFX", _shootFX); }

void CharacterWeapon::Construct(const GameComponents& game, LevelService& level, Character& character) {
    _character = character;
    _level = level.Object();
    _bulletsLeft = level.BulletsForLevel();
    _bulletPlack = game.BulletPlack;
    _bulletPlack->Construct(game.GameMode);
    _bulletPlack->SetUpPlack(_bulletsLeft);
}

void CharacterWeapon::Shoot(Vec2 /*origin*/, Vec2 /*direction*/) {
    // The lowered count is also the index of the icon to empty: with 3 charges it becomes 2, the
    // third icon. At 0 it stays 0.
    _bulletsLeft = std::max(_bulletsLeft - 1, 0);
    _bulletPlack->HideBullet(_bulletsLeft);
    if (_shootFX) _shootFX->Play();
}

}  // namespace tarvelo::pellix
