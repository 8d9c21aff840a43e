/*
 * Turns a shot into one bullet or a fan of five, aimed along the line between two markers but
 * created at the gun's barrel. Each shot raises one event, which LevelRewardConditions counts
 * against its budget.
 */
#include "sandbox/scene/puzzles/puzzle_range_pickable_weapon.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/scene/puzzles/colliders_group.h"
#include "sandbox/scene/puzzles/puzzle_bullet.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int PelletCount = 5;

}  // namespace

void PuzzleRangePickableWeapon::Describe(Fields& fields) {
    DescribeGun(fields);
    fields.Required("shootStart", _shootStart);
    fields.Required("shootEnd", _shootEnd);
    fields.Required("laserAim", _laserAim);
    fields.Required("bullet", _bullet);
    fields.Required("damage", _damage);
    fields.Required("speed", _speed);
    fields.Optional("isShotgun", _isShotgun);
    fields.Optional("bulletsAngle", _bulletsAngle);
}

void PuzzleRangePickableWeapon::StartAttack() { _laserAim->SetActive(true); }

void PuzzleRangePickableWeapon::StopAttack() { _laserAim->SetActive(false); }

void PuzzleRangePickableWeapon::Shoot() {
    // A blocked shot raises no event either, so it costs nothing from the budget.
    if (!CanShoot) return;

    const Vec2 direction = (_shootEnd->Position() - _shootStart->Position()).Normalized();
    _isShotgun ? ShootFan(direction) : ShootBullet(direction);
    Shooted();
    ShowShot();
}

void PuzzleRangePickableWeapon::ShootFan(Vec2 direction) const {
    // The edges lean from the perpendiculars towards the aim: at 0 both lie on it, at 1 they stand
    // square to it. For an aim of (1, 0) with (0, 1) as its perpendicular, 0.4 gives (0.6, 0.4)
    // and (0.6, -0.4).
    const Vec2 left = Lerp(direction.Perpendicular(), direction, 1 - _bulletsAngle);
    const Vec2 right = Lerp(-direction.Perpendicular(), direction, 1 - _bulletsAngle);

    // The fan is lopsided on purpose: no pellet flies along its left edge.
    const float step = _bulletsAngle * 2 / PelletCount;
    // At 0.4 the step is 0.16, which puts the pellets at 0.16, 0.32, 0.48, 0.64 and 0.8 of the way
    // from left to right.
    for (int pellet = 1; pellet <= PelletCount; ++pellet)
        ShootBullet(Lerp(left, right, step * static_cast<float>(pellet)));
}

void PuzzleRangePickableWeapon::ShootBullet(Vec2 direction) const {
    const Ref<PuzzleBullet> bullet = Instantiate(_bullet, GunBarrel().Position(), direction.Angle());
    if (const auto holder = Object().GetComponentInParent<DisableCollision2dForCollidersGroup>()) {
        // Joins the holder's group before it is sent off, so that the group knows it ahead of its
        // first contact.
        holder->AddCollider(bullet->Collider());
    }
    bullet->Shoot(direction, _speed, _damage);
}

}  // namespace tarvelo::sandbox
