#pragma once

namespace tarvelo::tolvern {

/// The kinds of enemy, which key the catalogue of their templates.
enum class TolvernEnemiesType {
    None,
    Toilet1,
    Toilet2,
    Toilet3,
    Toilet4,
    Toilet5,
    ToiletFly1,
    ToiletFly2,
    ToiletChainsaw,
    ToiletMutant,
    ToiletBoss,
};

/// The kinds of throwable, which key their templates and their buttons.
enum class TolvernObjectType { None, Grenade, Molotov, FreezeBomb };

enum class TolvernBulletType { None, Regular };

/// What a hit in this mode is. Only the boss tells them apart.
enum class DamageType { None, Bullet, Explosion, FreezeExplosion, MolotovExplosion, FrendlyFire, FrendlyExplosion };

/// Where the boss is walking to.
enum class BossMoveState { None, Start, Close, Far };

}  // namespace tarvelo::tolvern
