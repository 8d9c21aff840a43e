/*
 * Gathers the runner's movement, animation, facing, weapon and dust into one object that is both a
 * hit target and the host of coroutines for the movement and the animator. Others reach the parts
 * through accessors, some as narrow interfaces and some as the concrete types. Construct must come
 * before the parts are used.
 */
#pragma once

#include <functional>

#include "modes/velkin/player/base_character.h"
#include "modes/velkin/player/character_animator.h"
#include "modes/velkin/player/flipper.h"
#include "modes/velkin/player/player_movement.h"

namespace tarvelo::engine {
class Animator;
class RigidBody;
class SplinePath;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class FootStepsParticleHandler;
class IBulletClipFiller;
class IBulletClipView;
class IParticleStarter;
class PlayerWeapon;

/// The runner: he follows the path, carries the gun that the moves swing about, and dies of one hit.
class PlayerCharacterPresenter : public BaseCharacter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::SplinePath> spline, engine::Ref<ICurrentState> currentState,
                   std::function<void()> onDie, int bulletsOnLevel, engine::Ref<IBulletClipView> bulletClipView);

    // DelayHit stays the empty one of BaseCharacter, so a delayed hit does nothing to him.
    void GetHit(engine::Vec2 velocity) override;

    IBulletClipFiller& BulletClipFiller() const;
    IPlayerMovement& PlayerMovement() { return _playerMovement; }
    velkin::PlayerMovement& Movement() { return _playerMovement; }
    ICharacterAnimator& CharacterAnimator() { return _characterAnimator; }
    velkin::CharacterAnimator& Animator() { return _characterAnimator; }
    IParticleStarter& ParticleStarter() const;
    IFlipper& Flipper() { return _flipper; }
    engine::Ref<engine::GameObject> TargetPoint() const { return _targetPoint; }
    engine::Ref<velkin::PlayerWeapon> Weapon() const { return _weapon; }

private:
    // Keeps plain pointers to the animator and flipper below once constructed, so a copy of the
    // presenter would have its movement tied to the first one's parts.
    velkin::PlayerMovement _playerMovement;
    engine::Ref<velkin::PlayerWeapon> _weapon;
    velkin::CharacterAnimator _characterAnimator;
    engine::Ref<engine::Animator> _skeletonAnimation;
    velkin::Flipper _flipper;
    engine::Ref<engine::RigidBody> _modelRigidbody;
    engine::Ref<FootStepsParticleHandler> _footstepsParticleHandler;
    engine::Ref<engine::GameObject> _clipGrabPoint;
    engine::Ref<engine::GameObject> _targetPoint;

    // May be empty; called on the hit that kills.
    std::function<void()> _onDie;
};

}  // namespace tarvelo::velkin
