/*
 * Declares the enemy and the parts it is built from: aiming, finding the runner, and the triggers
 * that set off its shots. EnemyCharacterPresenter holds the detector, aim system, flipper and
 * trigger handler by value, and the detector points at two of its siblings, so a constructed enemy
 * has to stay where it is in memory. ShootTriggersHandler refers to trigger components and passes
 * control from one to the next.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/layer_mask.h"
#include "modes/velkin/levels/triggers.h"
#include "modes/velkin/player/base_character.h"
#include "modes/velkin/player/character_animator.h"
#include "modes/velkin/player/flipper.h"

namespace tarvelo::engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::velkin {

class EnemyWeapon;
class IBar;

enum class EnemyType { Common, Boss };
// A label for pairing a trigger with the ShootTriggerPoint of the same Order; the handler goes by
// list position instead.
enum class TriggerOrder { First, Second, Third, Fourth, Fifth };

class IShootable {
public:
    virtual ~IShootable() = default;
    virtual void Shoot() = 0;
};

/// Aims the figure's look and crosshair bones at a point.
class AimSystem {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Animator> skeletonAnimation);

    void CalculatePoint(engine::Vec2 aimPoint) const;
    // Stores the target for TargetTransform() to return; it moves no bone itself.
    void SetTarget(engine::Ref<engine::GameObject> target) { _targetTransform = target; }
    void Reset() const;
    /// Puts the bones back where the clips left them at the start.
    void ResetLocal() const;
    engine::Ref<engine::GameObject> TargetTransform() const { return _targetTransform; }

private:
    std::string _lookBoneName;
    std::string _crosshairBoneName;
    engine::Vec2 _offset;

    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::GameObject> _lookBone;
    engine::Ref<engine::GameObject> _crosshairBone;
    engine::Vec2 _crosshairDefault;
    engine::Vec2 _lookDefault;
    engine::Ref<engine::GameObject> _targetTransform;
};

/// Looks for the runner within range, and keeps him as the target once found.
class EnemyTargetDetector {
public:
    void Describe(engine::Fields& fields);
    void Construct(IFlipper& flipper, AimSystem& aimSystem);
    void Find();

private:
    engine::LayerMask _targetLayerMask;
    float _range = 30;
    engine::Ref<engine::GameObject> _detectorTransform;

    // Not owned: both point at members of the same EnemyCharacterPresenter, and Find needs them
    // set by Construct.
    IFlipper* _flipper = nullptr;
    AimSystem* _aimSystem = nullptr;
    // Kept once found, which ends the overlap queries.
    engine::Ref<engine::GameObject> _targetTransform;
};

/// Fires its enemy's weapon on the runner's n-th pass.
class ShootTrigger : public InteractionTrigger {
public:
    velkin::TriggerOrder TriggerOrder = TriggerOrder::First;

    void Describe(engine::Fields& fields) override;
    void Construct(std::function<void(int)> onEnterCallback, int index, engine::Ref<EnemyWeapon> weapon);
    void Enable() const;
    void Disable() const;
    void Move(engine::Ref<engine::GameObject> point);
    void SetPassCount(int count) { _passCount = count; }
    int PassCount() const { return _passCount; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<EnemyWeapon> _weapon;
    // Passes left until the trigger acts, counted down only while the collider is enabled; 1 means
    // the next pass.
    int _passCount = 1;
    // Position in the handler's list, passed back through OnEnterCallback so the handler can tell
    // which trigger acted.
    int _index = 0;
    std::function<void(int)> OnEnterCallback;
};

/// Where the runner meets the boss's parasite.
class ParasiteTrigger : public InteractionTrigger {
public:
    void Construct(std::function<void()> onParasiteGet);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::function<void()> _onParasiteGet;
};

// Keeps one shoot trigger live at a time: the first is enabled in Construct, and when one acts,
// the handler turns it off and enables the next.
class ShootTriggersHandler {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<EnemyWeapon> weapon, std::function<void()> onParasiteGet);
    void DisableAllTriggers() const;
    const std::vector<engine::Ref<ShootTrigger>>& ShootTriggers() const { return _triggers; }

private:
    void OnEnter(int index) const;

    std::vector<engine::Ref<ShootTrigger>> _triggers;
    // Optional, for an enemy with a parasite to pick up.
    engine::Ref<ParasiteTrigger> _parsiteTrigger;
};

/// A speaker man, a toilet or the boss: it turns to the runner, aims at him and fires at its triggers.
class EnemyCharacterPresenter : public BaseCharacter, public IShootable {
public:
    void Describe(engine::Fields& fields) override;
    // The defaults serve common enemies: with no bar, health stays 0, and with no fly-away point,
    // Move does nothing.
    void Construct(engine::Ref<IBar> bar = nullptr, engine::Ref<engine::GameObject> flyAwayPoint = nullptr);

    void GetHit(engine::Vec2 velocity) override;
    void DelayHit(float delay, engine::Vec2 velocity) override;
    void Shoot() override;

    velkin::EnemyType EnemyType() const { return _enemyType; }
    const ShootTriggersHandler& TriggersHandler() const { return _triggersHandler; }
    velkin::CharacterAnimator& Animator() { return _characterAnimator; }
    // Meaningful only for an enemy constructed with a bar; otherwise it is 0.
    float CurrentHealth() const { return _currentHelth; }
    engine::Ref<EnemyWeapon> Weapon() const { return _weapon; }
    const AimSystem& Aim() const { return _aimSystem; }

private:
    void OnFixedUpdate() override;
    void ConstructWeapon();
    void ConstructAnimator();
    void OnGetHit();
    void OnDie();
    void OnShot();
    void PlayOnDieAnimation();
    void OnCanShootCallback();
    void Move();
    engine::Routine ShootDelay();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animator> _skeletonAnimation;
    velkin::CharacterAnimator _characterAnimator;
    engine::Ref<shell::BlinkHandler> _enemyBlinkHandler;
    engine::Ref<engine::ParticleSystem> _deathParticle;
    EnemyTargetDetector _enemyTargetDetector;
    AimSystem _aimSystem;
    velkin::Flipper _flipper;
    ShootTriggersHandler _triggersHandler;
    engine::Ref<EnemyWeapon> _weapon;
    std::string _laserBone;
    // In effect a number of hits, as each one takes 1 from a boss.
    float _maxHealth = 5;
    float _flySpeed = 5;
    velkin::EnemyType _enemyType = EnemyType::Common;

    engine::Ref<IBar> _bar;
    float _currentHelth = 0;
    engine::Ref<engine::GameObject> _flyAwayPoint;
};

}  // namespace tarvelo::velkin
