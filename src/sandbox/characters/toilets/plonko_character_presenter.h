/*
 * Holds the state of a toilet enemy and the ways in which others reach it. Its tree reads and
 * steers it through the accessors, damage comes in through IDamagable, and the player's hand
 * through IDragAndDrop. Movement and attacker work on the same flipper and animator, so walking
 * and fighting turn and animate one body. Describe has to fill the fields before Construct, which
 * in turn has to run before the tree does.
 */
#pragma once

#include <optional>

#include "sandbox/characters/ai/near_target_searcher.h"
#include "sandbox/characters/character_bone.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/characters/toilets/environment_detector.h"
#include "sandbox/characters/toilets/toilet_animator.h"
#include "sandbox/characters/toilets/toilet_attacker.h"
#include "sandbox/characters/toilets/toilet_flipper.h"
#include "sandbox/characters/toilets/toilet_movement.h"
#include "sandbox/core/tarvelo_entity.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class BehaviourTree;
}

namespace tarvelo::sandbox {

class AIEnemyTarget;
class EnvironmentObject;
class HealthComponent;
class HealthPart;
class PlayableCharacterMark;

/// Marks the prop that a dead toilet leaves.
class EmptyToilet : public engine::Component {};

/// A toilet enemy: one body with one weapon, which a behaviour tree drives unless it is being dragged.
/// Shortly after its death it gives way to a prop.
class PlonkoCharacterPresenter : public shell::CoroutineHost<TarveloEntity>,
                                 public ICharacter,
                                 public IDamagable,
                                 public IDragAndDrop {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    bool IsDead() const { return _isDead; }

    // For the tree.

    const ToiletFlipper& Flipper() const { return _flipper; }
    // Not const, unlike the flipper and the detector, because the tasks set its speed and move the
    // toilet through it.
    ToiletMovement& Movement() { return _movement; }
    ToiletAttacker& Attacker() { return _attacker; }
    const EnvironmentDetector& ObstacleDetector() const { return _obstacleDetector; }
    // Throws std::bad_optional_access before Construct, which creates the searcher.
    INearEntitySearcher& NearEntitySearcher() { return _nearEntitySearcher.value(); }

    // May be null or a character that has died since, so a task has to check it before use.
    engine::Ref<TypeTrigger> Target() const { return _target; }
    void SetTarget(engine::Ref<TypeTrigger> target) { _target = target; }

    /// Since the last `ResetHit`.
    bool Hitted() const { return _hitted; }
    // Until this is called the flag stays up, and SetToiletAttack succeeds at its first update
    // with a living target.
    void ResetHit() { _hitted = false; }

    // Being hurt.

    engine::Config<sandbox::DestructableData> DestructableData() const override;
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    // Leads to the same Die as ordinary damage, but without setting the hit flag.
    void CriticalDamage(bool crit) override;

    // Being handled.

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return DragAndDropAttribute::None; }
    void Click() override {}
    // Where it was clicked makes no difference, as TryDrag puts the toilet itself at the pointer.
    bool TryBeginDrag(engine::Vec2 /*clickPoint*/) override { return OnTryBeginDrag(*_rigidbody); }
    bool TryDrag() override;
    void Drop() override { OnDrop(); }
    // Always agrees to the drag, and works on the toilet's own body, whichever one is passed.
    bool OnTryBeginDrag(engine::RigidBody& body) override;
    void OnDrop() override;

private:
    void OnStart() override;

    void ConstructWeapon(sandbox::GameComponets& gameComponets) const;
    // Both kinds of damage may call this repeatedly; only the first call has an effect.
    void Die();
    engine::Routine LeaveCorpse();

    engine::Ref<engine::RigidBody> _rigidbody;
    // Handed to the weapon as well, as the collider of its shooter.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::BehaviourTree> _behavior;
    // Its AttackType has to match its class, as ConstructWeapon casts by it.
    engine::Ref<ToiletWeapon> _toiletWeapon;
    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<HealthPart> _healthPart;  // only for its surface
    engine::Ref<AIEnemyTarget> _aIEnemyTarget;
    // May be null, in which case Construct passes it over.
    engine::Ref<PlayableCharacterMark> _playableCharacterMark;
    engine::Ref<EnvironmentObject> _environmentObject;  // the corpse
    engine::LayerMask _layerMask;                       // where it looks for targets
    float _detectionRange = 10;
    ToiletFlipper _flipper;
    ToiletAnimator _animator;
    EnvironmentDetector _obstacleDetector;
    // Movement and attacker are initialised from the members above them. Members are constructed
    // in the order of their declaration, so these two have to stay below.
    ToiletMovement _movement{_flipper, _animator, _obstacleDetector};
    ToiletAttacker _attacker{*this, _flipper, _animator};

    // Empty until Construct, because it needs the layer mask and the range that Describe reads.
    std::optional<NearTargetSearcher> _nearEntitySearcher;
    engine::Ref<TypeTrigger> _target;
    bool _hitted = false;
    // Goes from false to true once and never back.
    bool _isDead = false;
};

using SharedToilet = engine::Ref<PlonkoCharacterPresenter>;
using SharedEnemyCharacter = engine::Ref<TypeTrigger>;

}  // namespace tarvelo::sandbox
