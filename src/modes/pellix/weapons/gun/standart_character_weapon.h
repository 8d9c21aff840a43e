#pragma once

#include "engine/content/template.h"
#include "engine/core/math.h"
#include "modes/pellix/weapons/character_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::pellix {

class BulletsPool;
class Character;
class LevelService;
struct GameComponents;

/// The pistol, which fires a bullet from the scene's pool at each release.
class StandartCharacterWeapon : public CharacterWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, LevelService& level, Character& character) override;

    bool FiresOnRelease() const override { return true; }
    void Shoot(engine::Vec2 origin, engine::Vec2 direction) override;
    /// Back into the pool.
    void BulletDied(Bullet& bullet) override;

private:
    engine::Template<engine::ParticleSystem> _usedShell;

    engine::Ref<BulletsPool> _bulletsPool;
};

}  // namespace tarvelo::pellix
