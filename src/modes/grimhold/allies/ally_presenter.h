#pragma once

#include <memory>
#include <vector>

#include "modes/grimhold/aim/aim_system.h"
#include "modes/grimhold/enemies/bot_presenter.h"
#include "modes/grimhold/enemies/enemy_movement.h"
#include "modes/grimhold/shop/shop_collision.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class FireWeaponPresenter;

/// A recruit's own numbers: the box in which it looks for enemies.
struct AllyStatsConfig : StatsConfig {
    float Cooldown = 0.3F;
    engine::Vec2 DetectionBoxSize{20, 5};
    engine::Vec2 DetectionOffset{0, 2.5F};

    AllyStatsConfig() { Damage = 4; }
    void Describe(engine::Fields& fields);
};

/// A recruit's own zone, where the player buys its upgrades.
class AllyUpgradeShop : public ShopCollisionPresenter {
protected:
    void OnOpenShop(IStats& stats) override;
};

/// Where recruits are hired.
class AllyRecruitShop : public ShopCollisionPresenter {
protected:
    void OnOpenShop(IStats& stats) override;
};

/// Shoots the nearest ordinary enemy in the recruit's box; not from a ladder.
class AllyAttacker : public BotAttackHandler<EnemyType> {
public:
    AllyAttacker(engine::GameObject& transform, engine::LayerMask targetLayer, CharacterAnimator& animator,
                 ICharacterFlipper& flipper, AimSystem& aimSystem, const AllyStatsConfig& config,
                 shell::ICoroutine& coroutine, FireWeaponPresenter& weaponPresenter);

    void AttackEntity() override;
    bool HasTarget() const { return _enemy != nullptr; }

private:
    IEntity<EnemyType>* _enemy = nullptr;
    engine::Ref<engine::GameObject> _transform;
    AimSystem& _aimSystem;
    ICharacterFlipper& _flipper;
    CharacterAnimator& _animator;
    FireWeaponPresenter& _weaponPresenter;
    NearEntitySearcher<EnemyType> _searcher;
};

/// Walks a recruit over the base's ways, up and down its ladders.
class AllyMovement : public IBotMovement {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::RigidBody& rigidbody, engine::NavAgent& navAgent, ICharacterAnimator& animator,
                   ICharacterFlipper& flipper);
    void Move(engine::Vec2 destination) override;

private:
    engine::LayerMask _ladder;
    engine::LayerMask _ground;
    float _groundCheckradius = 0.3F;
    float _ladderCheckRadius = 0.15F;
    engine::Ref<engine::NavAgent> _navAgent;
    engine::Ref<engine::RigidBody> _rigidbody;
    ICharacterAnimator* _animator = nullptr;
    ICharacterFlipper* _flipper = nullptr;
    bool _onLadder = false;
    bool _grounded = true;
};

/// A hired gunner: walks to its defence point, opens its upgrade zone there, and shoots what comes.
class AllyPresenter : public BotPresenter<AllyType, EnemyType> {
public:
    AllyPresenter();
    ~AllyPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::AllyWeaponData& data, engine::Ref<engine::GameObject> defencePoint, IShop& shop);

    engine::Ref<engine::GameObject> TargetPoint() const { return _targetPoint; }
    engine::Ref<ShopCollisionPresenter> CollisionPresenter() const;
    FireWeaponPresenter& WeaponPresenter() const { return *_weaponPresenter; }
    IBotMovement& AllyMovement() { return _allyMovement; }
    const CharacterAnimator& GetAnimator() const { return Animator; }
    const AllyAttacker& Attacker() const { return *_attacker; }

private:
    using BotPresenter::Construct;

    AimSystem _aimSystem;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Config<AllyStatsConfig> _config;
    grimhold::AllyMovement _allyMovement;
    std::vector<engine::Ref<engine::Collider>> _selfCollisions;
    engine::Ref<AllyUpgradeShop> _recruitUpgradeShop;
    engine::Ref<FireWeaponPresenter> _weaponPresenter;
    engine::Ref<engine::Animator> _skeletonAnimation;
    std::vector<engine::Ref<ShopCollisionPresenter>> _collisionPresenters;

    shell::SetupOwnCollidersIgnor _ownCollidersIgnor;
    AllyAttacker* _attacker = nullptr;
    engine::Ref<engine::GameObject> _targetPoint;
};

/// A place in the base that one recruit holds.
class DefencePoint : public engine::Component {
public:
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool value) { _isBusy = value; }

private:
    bool _isBusy = false;
};

class IAllySpawner {
public:
    virtual ~IAllySpawner() = default;
    virtual void OnBuy() = 0;
    /// The recruits' rifles went up a level: each one standing now gains it.
    virtual void OnUpgrade() = 0;
};

/// Brings back the recruits hired on this base, one a second, and places every new one.
class AlliesSpawnerPresenter : public Spawner<AllyType>, public IAllySpawner {
public:
    static constexpr float SpawnInterval = 1;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::GameObject> alliesContainer, IFactory& factory,
                   IShop& shop, ShopCollisionHandler& shopCollisionHandler);
    void OnBuy() override;
    void OnUpgrade() override;

    const std::vector<engine::Ref<AllyPresenter>>& Allies() const { return _allies; }

private:
    /// Marks the first free point busy as `_nextDefencePoint`; false when every point is taken.
    bool TakeDefencePoint();
    void SpawnAlly();
    engine::Routine Respawning(int count);

    engine::Template<Entity<AllyType>> _allyTemplate;
    engine::Ref<engine::GameObject> _spawnPoint;
    std::vector<engine::Ref<DefencePoint>> _defencePoints;
    engine::Ref<engine::GameObject> _nextDefencePoint;

    shell::GrimholdZData* _data = nullptr;
    engine::Ref<engine::GameObject> _alliesContainer;
    IShop* _shop = nullptr;
    ShopCollisionHandler* _shopCollisionHandler = nullptr;
    engine::Ref<engine::Coroutine> _coroutine;
    std::vector<engine::Ref<AllyPresenter>> _allies;
};

}  // namespace tarvelo::grimhold
