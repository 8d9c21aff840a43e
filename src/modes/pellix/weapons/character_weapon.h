#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::pellix {

class Bullet;
class BulletPlack;
class Character;
class LevelService;
struct GameComponents;

/// Base of the three weapons: counts the level's charges, and shows them on the panel.
class CharacterWeapon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual void Construct(const GameComponents& game, LevelService& level, Character& character);

    int BulletsLeft() const { return _bulletsLeft; }
    bool CanShoot() const { return _bulletsLeft > 0; }
    /// A weapon that does not, follows the finger by itself.
    virtual bool FiresOnRelease() const { return false; }

    /// Spends a charge.
    virtual void Shoot(engine::Vec2 origin, engine::Vec2 direction);
    virtual void BulletDied(Bullet& /*bullet*/) {}

protected:
    CharacterWeapon() = default;

    engine::Ref<Character> _character;
    /// What the weapon leaves lying about goes under this, and so goes with the level.
    engine::Ref<engine::GameObject> _level;

private:
    engine::Ref<engine::ParticleSystem> _shootFX;

    engine::Ref<BulletPlack> _bulletPlack;
    int _bulletsLeft = 0;
};

}  // namespace tarvelo::pellix
