/*
 * Declares the link between the chosen firearm and the target in front of the player. Whoever
 * switches weapons sees just IPlayerAttacker and hands over the new one; the next FixedTick works
 * with it. The target is searched for anew in each step.
 */
#pragma once

#include "modes/grimhold/aim/near_entity_searcher.h"

namespace tarvelo::grimhold {

class AimSystem;
class CharacterAnimator;
class ICharacterFlipper;
class IFireWeapon;
class IPlayerMovement;

class IPlayerAttacker {
public:
    virtual ~IPlayerAttacker() = default;
    virtual void SetNewWeapon(IFireWeapon* weapon) = 0;
};

/// Faces the nearest enemy in the box, aims at it and fires the active firearm; stops firing without one.
class PlayerAttacker : public IPlayerAttacker {
public:
    PlayerAttacker(engine::GameObject& transform, engine::Ref<engine::GameObject> defaultAimPoint,
                   CharacterAnimator& animator, ICharacterFlipper& flipper, AimSystem& aimSystem,
                   INearEntitySearcher<EnemyType>& searcher)
        : _searcher(searcher),
          _animator(animator),
          _flipper(flipper),
          _transform(transform),
          _defaultAimPoint(std::move(defaultAimPoint)),
          _aimSystem(aimSystem) {}

    // Swaps the pointer and nothing else: the former weapon isn't stopped here, so the caller has
    // to do that. Null is accepted and means no weapon, as FixedTick checks before each use.
    void SetNewWeapon(IFireWeapon* weapon) override { _weaponPresenter = weapon; }
    IFireWeapon* Weapon() const { return _weaponPresenter; }
    /// Every physics step.
    void FixedTick();
    // The result of the last FixedTick, null when it found no enemy.
    IEntity<EnemyType>* Target() const { return _enemy; }

private:
    INearEntitySearcher<EnemyType>& _searcher;
    CharacterAnimator& _animator;
    ICharacterFlipper& _flipper;
    engine::Ref<engine::GameObject> _transform;
    engine::Ref<engine::GameObject> _defaultAimPoint;
    AimSystem& _aimSystem;
    IEntity<EnemyType>* _enemy = nullptr;
    // Borrowed, so the weapon has to outlive its time here.
    IFireWeapon* _weaponPresenter = nullptr;
};

}  // namespace tarvelo::grimhold
