/*
 * Wires the runner's parts together and ends his run when he is hit. Construct hands this object
 * to the movement and the animator as coroutine host, shares one flipper between movement and
 * weapon, and gives the dust handler the animator whose state it reads. A hit stops the movement,
 * plays the death clip and hands the body to physics before telling the owner.
 */
#include "modes/velkin/player/player_character_presenter.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/weapons/player_weapon.h"

namespace tarvelo::velkin {

using namespace engine;

void PlayerCharacterPresenter::Describe(Fields& fields) {
    fields.Optional("playerMovement", _playerMovement);
    fields.Required("weapon", _weapon);
    fields.Optional("characterAnimator", _characterAnimator);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("flipper", _flipper);
    fields.Required("modelRigidbody", _modelRigidbody);
    fields.Required("footstepsParticleHandler", _footstepsParticleHandler);
    fields.Required("clipGrabPoint", _clipGrabPoint);
    fields.Required("targetPoint", _targetPoint);
}

void PlayerCharacterPresenter::Construct(Ref<SplinePath> spline, Ref<ICurrentState> currentState,
                                         std::function<void()> onDie, int bulletsOnLevel,
                                         Ref<IBulletClipView> bulletClipView) {
    _onDie = std::move(onDie);
    // The animator and flipper are passed on before their own Construct has run; the movement just
    // stores them, so Move has to wait until this method is done.
    _playerMovement.Construct(Object(), *this, spline, _characterAnimator, currentState, _flipper,
                              _footstepsParticleHandler);
    _weapon->Construct(currentState, bulletsOnLevel, bulletClipView, _clipGrabPoint, _flipper);
    _characterAnimator.Construct({.SkeletonAnimation = _skeletonAnimation,
                                  .Coroutine = this,
                                  .ClipGrabPoint = _clipGrabPoint,
                                  .PlayerWeapon = _weapon});
    _flipper.Construct(_modelRigidbody);
    _footstepsParticleHandler->Construct(_characterAnimator);
}

void PlayerCharacterPresenter::GetHit(Vec2 velocity) {
    if (!_isAlive) return;
    // Cleared first, so a second hit, even one arriving from _onDie, is ignored and death is
    // reported once.
    _isAlive = false;
    // Ends the path loop, which would otherwise go on setting the position against the physics of
    // the dynamic body.
    _playerMovement.Stop();
    _characterAnimator.PlayDeath();
    Rigidbody()->SetType(BodyType::Dynamic);
    if (_onDie) _onDie();
    _flipper.FlipFrom(velocity, Object().Position());
}

IBulletClipFiller& PlayerCharacterPresenter::BulletClipFiller() const { return _weapon->ClipFiller(); }

IParticleStarter& PlayerCharacterPresenter::ParticleStarter() const { return *_footstepsParticleHandler; }

}  // namespace tarvelo::velkin
