#pragma once

#include "engine/content/template.h"
#include "sandbox/items/guns/range_pickable_weapon.h"

namespace tarvelo::sandbox {

class PuzzleBullet;

/// A gun that shows its laser sight while its holder attacks, and fires only single shots.
class PuzzleRangePickableWeapon : public RangePickableWeapon {
public:
    /// Once for each shot, however many pellets it has.
    engine::Event<> Shooted;

    bool CanShoot = true;

    void Describe(engine::Fields& fields) override;

    void StartAttack() override;
    void StopAttack() override;
    void Shoot() override;

private:
    void ShootFan(engine::Vec2 direction) const;
    void ShootBullet(engine::Vec2 direction) const;

    // The line of fire runs from the one to the other.
    engine::Ref<engine::GameObject> _shootStart;
    engine::Ref<engine::GameObject> _shootEnd;
    engine::Ref<engine::GameObject> _laserAim;
    engine::Template<PuzzleBullet> _bullet;
    float _damage = 0;
    float _speed = 0;
    bool _isShotgun = false;
    float _bulletsAngle = 0;  // 0..1; the fan is most even at about 0.4
};

class PuzzleShotgun : public PuzzleRangePickableWeapon {};

}  // namespace tarvelo::sandbox
