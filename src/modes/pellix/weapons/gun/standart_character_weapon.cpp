/*
 * Fires pooled bullets and takes them back. Construct registers this weapon with the pool, so that
 * a dying bullet comes to BulletDied, which pushes it in again; Shoot therefore needs Construct to
 * have run.
 */
#include "modes/pellix/weapons/gun/standart_character_weapon.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/weapons/gun/bullets_pool.h"

namespace tarvelo::pellix {

using namespace engine;

void StandartCharacterWeapon::Describe(Fields& fields) {
    CharacterWeapon::Describe(fields);
    fields.Optional("usedShell", _usedShell);
}

void StandartCharacterWeapon::Construct(const GameComponents& game, LevelService& level, Character& character) {
    CharacterWeapon::Construct(game, level, character);
    _bulletsPool = game.BulletsPool;
    _bulletsPool->Construct(*this);
}

void StandartCharacterWeapon::BulletDied(Bullet& bullet) { _bulletsPool->Push(bullet); }

void StandartCharacterWeapon::Shoot(Vec2 origin, Vec2 direction) {
    _bulletsPool->Pop()->Shoot(origin, direction);
    // Shells are optional, and appear at the weapon itself rather than at the bullet's origin.
    if (_usedShell) Instantiate(_usedShell, Object().Position(), 0, _level);
    CharacterWeapon::Shoot(origin, direction);
}

}  // namespace tarvelo::pellix
