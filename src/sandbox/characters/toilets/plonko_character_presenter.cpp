/*
 * Takes a toilet enemy from its construction through fights and drags to its corpse. Construct
 * wires the parts together and starts the tree. Hits go to the health component, and a deadly one
 * leads to Die, which shuts down the tree and the weapon and starts LeaveCorpse. A drag takes the
 * body away from the tree until OnDrop gives it back, unless the toilet has died by then.
 */
#include "sandbox/characters/toilets/plonko_character_presenter.h"

#include "engine/ai/behaviour_tree.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/characters/toilets/eye_laser.h"
#include "sandbox/characters/toilets/flamethrower.h"
#include "sandbox/characters/toilets/rocket_launcher.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/spawning/pool.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float CorpseDelay = 1.7F;  // real seconds

}  // namespace

void PlonkoCharacterPresenter::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("collider", _collider);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("behavior", _behavior);
    fields.Required("toiletWeapon", _toiletWeapon);
    fields.Required("healthComponent", _healthComponent);
    fields.Required("healthPart", _healthPart);
    fields.Required("aIEnemyTarget", _aIEnemyTarget);
    fields.Optional("playableCharacterMark", _playableCharacterMark);
    fields.Required("environmentObject", _environmentObject);
    fields.Required("layerMask", _layerMask);
    fields.Optional("detectionRange", _detectionRange);
    fields.Optional("flipper", _flipper);
    fields.Required("animator", _animator);
    fields.Required("obstacleDetector", _obstacleDetector);
    fields.Required("movement", _movement);
    fields.Optional("attacker", _attacker);
}

void PlonkoCharacterPresenter::Construct(sandbox::GameComponets& gameComponets) {
    if (GameComponets()) return;
    TarveloEntity::Construct(gameComponets);

    if (_playableCharacterMark) _playableCharacterMark->Construct();
    _nearEntitySearcher.emplace(Object(), _layerMask, _detectionRange);
    _animator.Construct(_skeletonAnimation);
    ConstructWeapon(gameComponets);
    _flipper.Construct(Object());
    _movement.Construct(_rigidbody, _toiletWeapon);
    _attacker.Construct(Object(), _toiletWeapon);

    _environmentObject->Construct(gameComponets);
    // The corpse is prepared now but stays hidden until LeaveCorpse shows it.
    _environmentObject->Object().SetActive(false);
    _healthComponent->Construct(gameComponets.CoinsService, Object(), nullptr);

    // The tree's tasks reach for the searcher, the movement and the attacker, so it is enabled
    // only after these have been constructed.
    _behavior->SetEnabled(true);
    _aIEnemyTarget->Construct(gameComponets.AIEnemyHasher);
    _aIEnemyTarget->StartCast();
}

void PlonkoCharacterPresenter::ConstructWeapon(sandbox::GameComponets& gameComponets) const {
    // The weapon's own AttackType picks the cast, so each weapon class has to report the type that
    // is matched with it here.
    switch (_toiletWeapon->AttackType()) {
        case AttackType::Laser:
            return _toiletWeapon.As<EyeLaser>()->Construct(*_skeletonAnimation, _collider);
        case AttackType::Missile:
            return _toiletWeapon.As<RocketLauncher>()->Construct(_collider, gameComponets.PoolHub);
        case AttackType::Fire:
            return _toiletWeapon.As<Flamethrower>()->Construct(_collider);
    }
}

// A surprise wave moves it after it has been constructed.
void PlonkoCharacterPresenter::OnStart() {
    // A toilet without its components has not had its movement constructed either, so it gets no
    // patrol points yet.
    if (GameComponets()) _movement.SetPatrolPoints();
}

Config<DestructableData> PlonkoCharacterPresenter::DestructableData() const { return _healthPart->DestructableData(); }

// Only the amount counts here: 10 points of fire and 10 of laser hurt alike, wherever they come
// from.
void PlonkoCharacterPresenter::ApplyDamage(int value, GameObject& /*from*/, bool /*force*/, DamageType /*type*/,
                                           Vec2 /*contact*/) {
    _healthComponent->ApplyDamage(value);
    // SetToiletAttack ends on this flag, and MoveOptimalRange clears it again.
    _hitted = true;
    if (!_healthComponent->IsAlive()) Die();
}

// Kills at once, whatever health is left and whether or not the hit is marked as critical.
void PlonkoCharacterPresenter::CriticalDamage(bool /*crit*/) {
    _healthComponent->DieImmediate();
    Die();
}

void PlonkoCharacterPresenter::Die() {
    // The exchange returns the old value: false the first time, so death goes ahead, and true from
    // then on. Without it, each hit during the corpse delay would start another LeaveCorpse.
    if (std::exchange(_isDead, true)) return;
    _aIEnemyTarget->StopCast();
    // A toilet can die while it is dragged and therefore kinematic. OnDrop does nothing for a dead
    // one, so its body is given back to physics here.
    _rigidbody->SetType(BodyType::Dynamic);
    _behavior->SetEnabled(false);
    // A laser's next shot may be warming up, and would come on all the same.
    _toiletWeapon->StopShooting();
    _toiletWeapon->StopAllCoroutines();
    _animator.TryPlayDeath();
    StartCoroutine(LeaveCorpse());
}

Routine PlonkoCharacterPresenter::LeaveCorpse() {
    co_await RealSeconds(CorpseDelay);
    GameObject& corpse = _environmentObject->Object();
    // The corpse moves up to the toilet's own parent first; left under the toilet, it would vanish
    // with it when that is switched off.
    corpse.SetParent(Object().Parent());
    corpse.SetActive(true);

    // It is a prop from now on, and takes up no place among the characters. A level's own toilet stays for the level.
    Pool& pool = *GameComponets()->Pool;
    if (pool.Holds(Object())) {
        pool.AddEnvironmentObjectInPool(corpse);
        pool.DeleteObject(Object());
    }
    Object().SetActive(false);
}

bool PlonkoCharacterPresenter::OnTryBeginDrag(RigidBody& /*body*/) {
    // A kinematic body ignores gravity and pushes, which would otherwise work against the pointer.
    _rigidbody->SetType(BodyType::Kinematic);
    return true;
}

bool PlonkoCharacterPresenter::TryDrag() {
    // The tree would go on walking and shooting while the toilet hangs from the pointer.
    _behavior->SetEnabled(false);
    // A kinematic body still moves by its velocity, so what is left from walking has to go.
    _rigidbody->SetVelocity({});
    // The pointer is given in screen coordinates, and the toilet is placed in the world.
    Object().SetPosition(GameComponets()->CameraConverter->ScreenToWorldPoint(Input().PointerPosition()));
    return true;
}

void PlonkoCharacterPresenter::OnDrop() {
    // Going on would switch the tree of a dead toilet back on.
    if (_isDead) return;
    _behavior->SetEnabled(true);
    _rigidbody->SetType(BodyType::Dynamic);
    // The drag may have taken it far from its old patrol points, so they are set anew once it is
    // down.
    _movement.SetPatrolPoints();
}

}  // namespace tarvelo::sandbox
