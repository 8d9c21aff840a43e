/*
 * Runs the drone that flies beside the player and shoots for him. Move eases the drone toward its
 * point, while AttackEntity searches the box, aims the gun, turns the drone and fires. The two
 * meet in IsAttacking: while an enemy is held, movement leaves tilt and facing alone. Both test
 * for climbing in the same way, on a ladder and off the ground, and then the gun rests and the
 * drone closes in on its parent. Construct builds the parts in order of dependence and enables the
 * behaviour last.
 */
#include "modes/grimhold/allies/combat_drone_presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/ai/behaviour_tree.h"
#include "engine/content/content_library.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/player/character_movement.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

/// The way from `from` to `to` over the shorter side, in degrees.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

// From 350 to 10 the difference is 20, not -340, so halfway gives 360. The result is not wrapped
// back into a range. With t at 1 or more it lands on the target angle.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

}  // namespace

void DroneStatsConfig::Describe(Fields& fields) {
    fields.Optional("Damage", Damage);
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("DetectionBoxSize", DetectionBoxSize);
    fields.Optional("DetectionOffset", DetectionOffset);
}

void DroneAimSystem::Describe(Fields& fields) { fields.Required("weapon", _weapon); }

void DroneAimSystem::SetTarget(BotPresenter<EnemyType, shell::PlayerType>* target) {
    // Speed is a rate, not degrees per second: a frame of 0.02 s gives a step of 0.08, so the gun
    // closes 8 percent of the remaining angle.
    const float step = Time().Delta() * Speed;
    const float now = _weapon->LocalAngle();
    // With nothing to aim at, the gun eases back to level.
    if (target == nullptr || !target->AimPoint()) {
        _weapon->SetLocalAngle(LerpAngle(now, 0, step));
        return;
    }
    // The barrel runs along +x; a drone turned about y sees the world's x mirrored.
    const Vec2 way = target->AimPoint()->Position() - _weapon->Position();
    // An enemy 3 units to the left of a turned drone has way.X = -3; negated, the local angle is 0
    // and the barrel points ahead. Without this it would be 180, pointing backwards.
    const bool mirrored = _flipper != nullptr && _flipper->HasFlipped();
    const float angle = std::atan2(way.Y, mirrored ? -way.X : way.X) * 180 / Pi;
    _weapon->SetLocalAngle(LerpAngle(now, angle, step));
}

void DroneAnimator::Describe(Fields& fields) {
    fields.Required("model", _model);
    fields.Required("weaponModel", _weaponModel);
    fields.Optional("moveRotation", _moveRotation);
    fields.Optional("speed", _speed);
}

// The tilt is set outright, without easing, and is full from a distance of 2 on. With the default
// of -12 degrees, a distance of 1 gives 0.5 * -12 = -6.
void DroneAnimator::OnMoved(float value) {
    const float tilt = Clamp01(value * 0.5F) * _moveRotation;
    _model->SetLocalAngle(tilt);
    _weaponModel->SetLocalAngle(tilt);
}

void DroneAnimator::OnLadder() {
    const float step = _speed * Time().Delta();
    _model->SetLocalAngle(LerpAngle(_model->LocalAngle(), 0, step));
    _weaponModel->SetLocalAngle(LerpAngle(_model->LocalAngle(), 0, step));
}

DroneAttacker::DroneAttacker(const DroneStatsConfig& config, GameObject& transform,
                             FireWeaponPresenter& weaponPresenter, INearEntitySearcher<EnemyType>& searcher,
                             ICharacterFlipper& flipper, IDroneAimSystem& droneAimSystem,
                             const IStatsValue& playerStats, shell::ICoroutine& coroutine,
                             const IPlayerMovement& playerMovement)
    : BotAttackHandler(config.Damage, coroutine),
      _transform(transform),
      _playerStats(playerStats),
      _flipper(flipper),
      _droneAimSystem(droneAimSystem),
      _playerMovement(playerMovement),
      _weaponPresenter(weaponPresenter),
      _searcher(searcher) {}

void DroneAttacker::AttackEntity() {
    if (_playerMovement.IsOnLadder() && !_playerMovement.IsOnGround()) {
        LogInfo("On Ladder");
        // Leaving here also skips the flipper and the aim, and IsAttacking keeps its last answer,
        // which DroneMovement goes on obeying during the climb.
        _weaponPresenter.OnDeactive();
        return;  // the target it held stays held
    }
    LogInfo("On Shoot");
    IEntity<EnemyType>* found = _searcher.FindByBox();
    // A boss is no target for it.
    auto* enemy = dynamic_cast<EnemyPresenter*>(found);
    _enemy = enemy;
    if (enemy == nullptr || !_playerStats.IsAlive()) {
        _weaponPresenter.OnDeactive();
        _flipper.SetHasTarget(false);
        _droneAimSystem.SetTarget(nullptr);
        return;
    }
    _droneAimSystem.SetTarget(enemy);
    _flipper.SetHasTarget(true);
    // The velocity of 0 matters only when drone and enemy share one position: the direction is
    // then zero and the present facing stays.
    _flipper.Flip(0, *_transform, enemy->Object().Position() - _transform->Position());
    _weaponPresenter.Shoot();
}

void DroneMovement::Construct(GameObject& parent, RigidBody& rigidbody, ICharacterFlipper& flipper,
                              const IPlayerMovement& playerMovement, const IDroneAttacker& droneAttacker,
                              IDroneAnimator& animator) {
    _parent = parent;
    _rigidbody = rigidbody;
    _flipper = &flipper;
    _playerMovement = &playerMovement;
    _droneAttacker = &droneAttacker;
    _animator = &animator;
}

void DroneMovement::Move(Vec2 destination) {
    GameObject& body = _rigidbody->Object();
    const Vec2 at = body.Position();
    const bool holding = _droneAttacker->IsAttacking();
    if (!_playerMovement->IsOnLadder() || _playerMovement->IsOnGround()) {
        // Covers a share of the gap: at 0.02 s that is 2 * 0.02 = 4 percent, so the drone slows as
        // it nears. The clamp stops a frame longer than half a second from carrying it past the
        // point.
        body.SetPosition(at + (destination - at) * Clamp01(Speed * Time().Delta()));
        if (!holding) {
            // The position is read again, so the tilt follows the gap left after this step.
            _animator->OnMoved((destination - body.Position()).Length());
            // Takes back part of the tilt just set; called the other way round, OnMoved would
            // overwrite the levelling.
            _animator->OnLadder();
        }
    } else {
        // He climbs: it tucks in at his side, three times as fast as it follows.
        body.SetPosition(at + (_parent->Position() - at) * Clamp01(3 * Speed * Time().Delta()));
        if (!holding) _animator->OnLadder();
    }
    // The sign is never 0, so the drone always gets a side; level with its destination it turns
    // left. The empty direction makes the flipper use this sign.
    if (!holding) _flipper->Flip(destination.X > body.Position().X ? 1.0F : -1.0F, body, {});
}

CombatDronePresenter::CombatDronePresenter() = default;
CombatDronePresenter::~CombatDronePresenter() = default;

void CombatDronePresenter::Describe(Fields& fields) {
    BotPresenter::Describe(fields);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("droneConfig", _config);
    fields.Required("aimSystem", _aimSystem);
    fields.Optional("selfCollisions", _selfCollisions);
    fields.Required("weaponPresenter", _weaponPresenter);
    fields.Required("droneAnimator", _droneAnimator);
}

void CombatDronePresenter::Construct(shell::CombatDroneData& data, GameObject& parent, Ref<GameObject> targetPoint,
                                     const IPlayerMovement& playerMovement, const IStatsValue& playerStats) {
    shell::WeaponData& gun = *data.DronGunData;
    // A damage of 0 marks gun data not yet filled in. The defaults are written into the caller's
    // data, so a later Construct with the same data keeps its values, upgrades included.
    if (gun.Damage == 0) {
        gun.Damage = _config->Damage;
        gun.Cooldown = _config->Cooldown;
    }
    BotPresenter::Construct();
    _targetPoint = std::move(targetPoint);
    // Without the flipper the aim system would treat the drone as unturned.
    _aimSystem.SetFlipper(Flipper);
    // Its bullets fly at the top of the scene: the drone has no parent of its own.
    _weaponPresenter->Construct(gun, Object().Parent(), _selfCollisions, _ownCollidersIgnor);
    _weaponPresenter->Enable();
    // It looks only in its box; its circle covers no more than where it hangs.
    Searcher = std::make_unique<grimhold::NearEntitySearcher<EnemyType>>(
        Object(), TargetLayer, 0, _config->DetectionBoxSize, _config->DetectionOffset);
    // The attacker keeps a reference to *Searcher, so the searcher must be replaced before this
    // line and not afterwards.
    auto attacker = std::make_unique<DroneAttacker>(*_config, Object(), *_weaponPresenter, *Searcher, Flipper,
                                                    _aimSystem, playerStats, *this, playerMovement);
    // Taken before ownership moves to AttackHandler; the movement below asks it through
    // IsAttacking.
    _attacker = attacker.get();
    AttackHandler = std::move(attacker);
    _droneMovement.Construct(parent, *_rigidbody, Flipper, playerMovement, *_attacker, _droneAnimator);
    // Comes last because the tree's tasks call the movement and the attack handler, which are
    // ready only now.
    Behavior->SetEnabled(true);
}

}  // namespace tarvelo::grimhold
