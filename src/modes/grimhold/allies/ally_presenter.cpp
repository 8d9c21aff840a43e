/*
 * Brings recruits into the base and runs their walking and shooting. The spawner reserves a
 * defence point, creates a recruit at the spawn point and constructs it with that point, the
 * weapon data and the shop; the recruit then wires its gun, movement, aim and attacker together.
 * Movement and attacker share one flipper and one animator: the attacker claims the facing while
 * it shoots, and otherwise the walking direction sets it. The collider of the recruit's own zone
 * starts disabled and is registered with the shop collision handler in that state.
 */
#include "modes/grimhold/allies/ally_presenter.h"

#include <cmath>

#include "engine/ai/behaviour_tree.h"
#include "engine/ai/navigation.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void AllyStatsConfig::Describe(Fields& fields) {
    StatsConfig::Describe(fields);
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("DetectionBoxSize", DetectionBoxSize);
    fields.Optional("DetectionOffset", DetectionOffset);
}

void AllyUpgradeShop::OnOpenShop(IStats& /*stats*/) { Shop->OnAllyUpgrade(); }

void AllyRecruitShop::OnOpenShop(IStats& /*stats*/) { Shop->OnAllyRecruit(); }

// The searcher gets a circle range of 0 because this class searches by box alone. The animator,
// flipper, aim system and weapon are held by reference and must outlive the attacker.
AllyAttacker::AllyAttacker(GameObject& transform, LayerMask targetLayer, CharacterAnimator& animator,
                           ICharacterFlipper& flipper, AimSystem& aimSystem, const AllyStatsConfig& config,
                           shell::ICoroutine& coroutine, FireWeaponPresenter& weaponPresenter)
    : BotAttackHandler(config.Damage, coroutine),
      _transform(transform),
      _aimSystem(aimSystem),
      _flipper(flipper),
      _animator(animator),
      _weaponPresenter(weaponPresenter),
      _searcher(transform, targetLayer, 0, config.DetectionBoxSize, config.DetectionOffset) {}

void AllyAttacker::AttackEntity() {
    // The nearest in the box; a boss is no target for a recruit.
    auto* enemy = dynamic_cast<EnemyPresenter*>(_searcher.FindByBox());
    // Stored before the animation check, so HasTarget reports an enemy in the box even while the
    // recruit climbs and cannot shoot.
    _enemy = enemy;
    const AnimationStates state = _animator.CurrentState();
    if (enemy != nullptr && state != AnimationStates::Climb && state != AnimationStates::Death) {
        // Holds the facing on the enemy: until this is cleared, the velocity that AllyMovement
        // passes to the same flipper no longer turns the body.
        _flipper.SetHasTarget(true);
        _flipper.Flip(0, *_transform, enemy->Object().Position() - _transform->Position());
        if (const Ref<GameObject> aim = enemy->AimPoint()) _aimSystem.CalculatePoint(*aim);
        _weaponPresenter.Shoot();
        return;
    }
    // Reached without an enemy, and also while climbing or dying with one in the box; the walk may
    // then turn the body again.
    _weaponPresenter.OnDeactive();
    _flipper.SetHasTarget(false);
}

void AllyMovement::Describe(Fields& fields) {
    fields.Required("ladder", _ladder);
    fields.Required("ground", _ground);
    fields.Optional("groundCheckradius", _groundCheckradius);
    fields.Optional("ladderCheckRadius", _ladderCheckRadius);
}

// Keeps bare pointers to the animator and flipper, so both must outlive this object. Move
// dereferences everything set here and must not run earlier.
void AllyMovement::Construct(RigidBody& rigidbody, NavAgent& navAgent, ICharacterAnimator& animator,
                             ICharacterFlipper& flipper) {
    _rigidbody = rigidbody;
    _navAgent = navAgent;
    _animator = &animator;
    _flipper = &flipper;
}

void AllyMovement::Move(Vec2 destination) {
    GameObject& body = _rigidbody->Object();
    const QueryFilter filter{_ground, Triggers::Include};
    _grounded = !Physics().OverlapCircle(body.Position(), _groundCheckradius, filter).empty();
    _onLadder = !Physics().OverlapCircle(body.Position(), _ladderCheckRadius, {_ladder, Triggers::Include}).empty();
    _navAgent->SetDestination(destination);
    const Vec2 direction = _navAgent->Direction();
    // The squared length is compared, so 1e-10 stands for a length of 0.00001; anything shorter
    // counts as standing still.
    if (direction.SquaredLength() < 1e-10F) {
        _animator->TryPlayIdle();
    } else if (!_onLadder || _grounded) {
        // The empty direction makes the flipper go by direction.X. It must come before the walk
        // animation, because this call refreshes what FaceRight returns. A recruit that touches
        // both ladder and ground walks; it climbs only on a ladder with no ground in reach.
        _flipper->Flip(direction.X, body, {});
        _animator->TryPlayWalk(_flipper->FaceRight(), direction);
    } else {
        _animator->TryPlayClimb();
    }
}

AllyPresenter::AllyPresenter() = default;
AllyPresenter::~AllyPresenter() = default;

void AllyPresenter::Describe(Fields& fields) {
    BotPresenter::Describe(fields);
    fields.Optional("aimSystem", _aimSystem);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("allyConfig", _config);
    fields.Required("allyMovement", _allyMovement);
    fields.Optional("selfCollisions", _selfCollisions);
    fields.Required("recruitUpgradeShop", _recruitUpgradeShop);
    fields.Required("weaponPresenter", _weaponPresenter);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("collisionPresenters", _collisionPresenters);
}

// The first zone in the list stands for the recruit; an empty list gives null, which callers check
// for.
Ref<ShopCollisionPresenter> AllyPresenter::CollisionPresenter() const {
    return _collisionPresenters.empty() ? nullptr : _collisionPresenters.front();
}

void AllyPresenter::Construct(shell::AllyWeaponData& data, Ref<GameObject> defencePoint, IShop& shop) {
    BotPresenter::Construct();
    _targetPoint = std::move(defencePoint);
    Stats = std::make_unique<StatsHolder>(*Config);
    // The gun receives the recruit's current parent, so the recruit must already be placed under
    // its container when Construct is called.
    _weaponPresenter->Construct(*data.Weapon, Object().Parent(), _selfCollisions, _ownCollidersIgnor);
    _weaponPresenter->Enable();
    _allyMovement.Construct(*_rigidbody, *NavMeshAgent, Animator, Flipper);
    _aimSystem.Construct(*_skeletonAnimation);
    auto attacker = std::make_unique<AllyAttacker>(Object(), TargetLayer, Animator, Flipper, _aimSystem, *_config,
                                                   *this, *_weaponPresenter);
    // AttackHandler takes ownership on the next line; this plain pointer keeps the concrete type
    // for Attacker() and is valid as long as the handler is not replaced.
    _attacker = attacker.get();
    AttackHandler = std::move(attacker);
    _recruitUpgradeShop->Construct(shop);
    // Its zone opens once it stands at its point.
    if (const Ref<ShopCollisionPresenter> zone = CollisionPresenter()) {
        if (const Ref<Collider> collider = zone->Collider()) collider->SetEnabled(false);
    }
}

void AlliesSpawnerPresenter::Describe(Fields& fields) {
    fields.Required("allyTemplate", _allyTemplate);
    fields.Required("spawnPoint", _spawnPoint);
    fields.Required("defencePoints", _defencePoints);
}

void AlliesSpawnerPresenter::Construct(shell::GrimholdZData& data, Ref<GameObject> alliesContainer, IFactory& factory,
                                       IShop& shop, ShopCollisionHandler& shopCollisionHandler) {
    Spawner::Construct(factory);
    _data = &data;
    _alliesContainer = std::move(alliesContainer);
    _shop = &shop;
    _shopCollisionHandler = &shopCollisionHandler;
    // The count is read once, so that one bought while they come back is not brought twice.
    const int count = data.AllyRecruitData->Count;
    if (count > 0) _coroutine = StartCoroutine(Respawning(count));
}

Routine AlliesSpawnerPresenter::Respawning(int count) {
    // A recruit that finds no free point is skipped, but its wait still passes. With a count of 3
    // and two free points, two recruits appear and the stored count stays 3.
    for (int i = 0; i < count; ++i) {
        if (TakeDefencePoint()) SpawnAlly();
        co_await Seconds(SpawnInterval);
    }
    _coroutine = nullptr;
}

void AlliesSpawnerPresenter::OnBuy() {
    // Without a free point nothing is spawned and the stored count does not grow.
    if (!TakeDefencePoint()) return;
    SpawnAlly();
    // Raised here and not in SpawnAlly, because Respawning also spawns through that method and its
    // recruits are already counted.
    ++_data->AllyRecruitData->Count;
}

void AlliesSpawnerPresenter::OnUpgrade() {
    for (const Ref<AllyPresenter>& ally : _allies) {
        // Reaches the recruits already standing; one spawned later is built from AllyUpgradeData
        // instead. Empty references in the list are passed over.
        if (ally) ally->WeaponPresenter().UpgradeStats();
    }
}

bool AlliesSpawnerPresenter::TakeDefencePoint() {
    _nextDefencePoint = nullptr;
    for (const Ref<DefencePoint>& point : _defencePoints) {
        if (!point || point->IsBusy() || !point->IsActiveAndEnabled()) continue;
        // Marked before the recruit exists, so a purchase made during one of Respawning's waits
        // gets a different point. List order decides which point is filled first.
        point->SetIsBusy(true);
        _nextDefencePoint = point->Object();
        return true;
    }
    return false;
}

// Call only after TakeDefencePoint has returned true, since it uses the point left in
// _nextDefencePoint.
void AlliesSpawnerPresenter::SpawnAlly() {
    const auto ally = Factory().Create(_allyTemplate.Prototype().Type()).As<AllyPresenter>();
    ally->Object().SetPosition(_spawnPoint->Position());
    // Must precede Construct, which passes the recruit's parent on to its gun.
    ally->Object().SetParent(_alliesContainer);
    ally->Construct(*_data->AllyUpgradeData, _nextDefencePoint, *_shop);
    const Ref<ShopCollisionPresenter> zone = ally->CollisionPresenter();
    if (zone && zone->Collider()) {
        // Only a box collider set as a trigger is registered; a recruit with any other zone still
        // joins _allies.
        if (const auto box = zone->Collider().As<BoxCollider>(); box && box->IsTrigger()) {
            _shopCollisionHandler->Add(*box);
        }
    }
    _allies.push_back(ally);
}

}  // namespace tarvelo::grimhold
