#pragma once

#include <memory>
#include <vector>

#include "modes/grimhold/enemies/bot_presenter.h"
#include "modes/grimhold/enemies/enemy_movement.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class FireWeaponPresenter;
class IPlayerMovement;

/// The drone's own numbers: its gun's first damage and cooldown, and the box it watches.
struct DroneStatsConfig {
    float Damage = 4;
    float Cooldown = 0.3F;
    engine::Vec2 DetectionBoxSize{20, 5};
    engine::Vec2 DetectionOffset{0, 2.5F};

    void Describe(engine::Fields& fields);
};

class IDroneAttacker {
public:
    virtual ~IDroneAttacker() = default;
    virtual bool IsAttacking() const = 0;
};

class IDroneAimSystem {
public:
    virtual ~IDroneAimSystem() = default;
    virtual void SetTarget(BotPresenter<EnemyType, shell::PlayerType>* target) = 0;
};

class IDroneAnimator {
public:
    virtual ~IDroneAnimator() = default;
    virtual void OnLadder() = 0;
    virtual void OnMoved(float value) = 0;
};

/// Turns the drone's gun onto the target, on whichever side the drone faces.
class DroneAimSystem : public IDroneAimSystem {
public:
    static constexpr float Speed = 4;

    void Describe(engine::Fields& fields);
    void SetFlipper(ICharacterFlipper& flipper) { _flipper = &flipper; }
    void SetTarget(BotPresenter<EnemyType, shell::PlayerType>* target) override;

private:
    engine::Ref<engine::GameObject> _weapon;
    ICharacterFlipper* _flipper = nullptr;
};

/// Tilts the hull and its gun with the drone's motion, and levels them while it waits.
class DroneAnimator : public IDroneAnimator {
public:
    void Describe(engine::Fields& fields);
    void OnLadder() override;
    void OnMoved(float value) override;

private:
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::GameObject> _weaponModel;
    float _moveRotation = -12;  // the tilt at full motion, in degrees
    float _speed = 9;
};

/// Shoots the nearest ordinary enemy in the drone's box, and holds fire while the player climbs.
class DroneAttacker : public BotAttackHandler<EnemyType>, public IDroneAttacker {
public:
    DroneAttacker(const DroneStatsConfig& config, engine::GameObject& transform, FireWeaponPresenter& weaponPresenter,
                  INearEntitySearcher<EnemyType>& searcher, ICharacterFlipper& flipper, IDroneAimSystem& droneAimSystem,
                  const IStatsValue& playerStats, shell::ICoroutine& coroutine, const IPlayerMovement& playerMovement);

    void AttackEntity() override;
    bool IsAttacking() const override { return _enemy != nullptr; }

private:
    engine::Ref<engine::GameObject> _transform;
    const IStatsValue& _playerStats;
    ICharacterFlipper& _flipper;
    IDroneAimSystem& _droneAimSystem;
    const IPlayerMovement& _playerMovement;
    FireWeaponPresenter& _weaponPresenter;
    INearEntitySearcher<EnemyType>& _searcher;
    IEntity<EnemyType>* _enemy = nullptr;
};

/// Keeps the drone at its point beside the player, and tucks it in at its parent while he climbs.
class DroneMovement : public IBotMovement {
public:
    static constexpr float Speed = 2;

    void Construct(engine::GameObject& parent, engine::RigidBody& rigidbody, ICharacterFlipper& flipper,
                   const IPlayerMovement& playerMovement, const IDroneAttacker& droneAttacker,
                   IDroneAnimator& animator);
    void Move(engine::Vec2 destination) override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::GameObject> _parent;
    IDroneAnimator* _animator = nullptr;
    const IDroneAttacker* _droneAttacker = nullptr;
    const IPlayerMovement* _playerMovement = nullptr;
    ICharacterFlipper* _flipper = nullptr;
};

/// A flying gun that follows the player once bought. It is never hurt.
class CombatDronePresenter : public BotPresenter<AllyType, EnemyType> {
public:
    CombatDronePresenter();
    ~CombatDronePresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::CombatDroneData& data, engine::GameObject& parent,
                   engine::Ref<engine::GameObject> targetPoint, const IPlayerMovement& playerMovement,
                   const IStatsValue& playerStats);

    engine::Ref<engine::GameObject> TargetPoint() const { return _targetPoint; }
    IBotMovement& DroneMovement() { return _droneMovement; }
    const DroneAttacker& Attacker() const { return *_attacker; }
    FireWeaponPresenter& Weapon() const { return *_weaponPresenter; }

private:
    using BotPresenter::Construct;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Config<DroneStatsConfig> _config;
    DroneAimSystem _aimSystem;
    grimhold::DroneMovement _droneMovement;
    std::vector<engine::Ref<engine::Collider>> _selfCollisions;
    engine::Ref<FireWeaponPresenter> _weaponPresenter;
    DroneAnimator _droneAnimator;

    shell::SetupOwnCollidersIgnor _ownCollidersIgnor;
    DroneAttacker* _attacker = nullptr;
    engine::Ref<engine::GameObject> _targetPoint;
};

}  // namespace tarvelo::grimhold
