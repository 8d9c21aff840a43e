/*
 * Gives an enemy its hit effect, collision damage and two ways of taking the one hit that counts.
 * OnInitialize picks the collider that suits the game mode, and the same flag later picks the
 * death animation. Direct hits, delayed hits and, after OnCatched, hard collisions reach OnGetHit
 * through Enemy::GetHit, which reports the death afterwards whichever branch was taken.
 */
#include "modes/pellix/enemies/toilet_enemy.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "modes/pellix/enemies/enemies_service.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/effects/blink_handler.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/ragdoll_service.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float CollisionTriggerForce = 10;  // a speed, squared
constexpr int DoorLayer = 30;
constexpr float AnimationMix = 0.2F;
constexpr float DeathParticleDelay = 1;  // seconds of real time

}  // namespace

void ToiletEnemy::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("collider", _collider);
    fields.Required("polygonCollider", _polygonCollider);
    fields.Required("polygonColliderOnDeath", _polygonColliderOnDeath);
    fields.Required("lightHandler", _lightHandler);
    fields.Optional("deathAnimationName2", _deathAnimationName2);
    fields.Optional("deathAnimationName", _deathAnimationName);
    fields.Optional("hittedBossAnimation", _hittedBossAnimation);
    fields.Optional("health", _health);
    fields.Optional("healthBar", _healthBar);
    fields.Required("hit", _hit);
    fields.Required("deathParticle", _deathParticle);
}

void ToiletEnemy::OnInitialize() {
    const GameComponents& game = _gameComponents;
    _facesBullets = game.GameMode != shell::GameMode::ThrowKnifeEvent && game.GameMode != shell::GameMode::GravityGun;
    // One of these two colliders is on and the other off: _polygonCollider in the two modes named
    // above, _collider in the rest.
    _collider->SetEnabled(_facesBullets);
    _polygonCollider->SetEnabled(!_facesBullets);
    if (IsBoss()) _health.Construct(_healthBar, game);
}

void ToiletEnemy::PlayHit(Vec2 point) const {
    _hit->Object().SetPosition(point);
    _hit->Play();
}

void ToiletEnemy::OnCollisionEnter(const Collision& collision) {
    // Both sides are squared: a speed of 3 gives 9 and is ignored, a speed of 4 gives 16 and
    // passes.
    if (collision.RelativeVelocity.SquaredLength() < CollisionTriggerForce) return;
    PlayHit(collision.Point());
    // Until OnCatched has been called, a hard knock shows the effect and does no harm.
    if (_dieFromGravity) GetHit(collision.RelativeVelocity);
}

void ToiletEnemy::OnDelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

void ToiletEnemy::OnGetHit() {
    _collider->SetEnabled(false);
    _lightHandler->TryOnceBlink();
    IsBoss() ? HurtBoss() : Break();
}

// Unlike Break, this leaves the ragdoll, the layer and the polygon colliders as they are. With
// health left it also skips the death animation and the particle.
void ToiletEnemy::HurtBoss() {
    _health.OnHit();
    if (_health.CurrentHealth() > 0) return StartAnimation(_hittedBossAnimation);
    StartAnimation(_deathAnimationName);
    ShowDeathParticle();
}

void ToiletEnemy::Break() {
    // With the default names, the bullet modes play default_death and the other two
    // default_death_2, so the numbers run opposite to those of the members.
    StartAnimation(_facesBullets ? _deathAnimationName2 : _deathAnimationName);
    _ragdoll->SetPhysical(true);
    // OnGetHit has already switched _collider off, so in either mode the death shape is the only
    // one of the three left on.
    _polygonCollider->SetEnabled(false);
    _polygonColliderOnDeath->SetEnabled(true);
    Object().SetLayer(DoorLayer);
    ShowDeathParticle();
}

void ToiletEnemy::StartAnimation(const std::string& name) const {
    _skeletonAnimation->Play(name, {.Loop = false, .Fade = AnimationMix});
}

void ToiletEnemy::ShowDeathParticle() const {
    Tweens().DelayedCall(DeathParticleDelay, [this] { _deathParticle->SetActive(true); });
}

}  // namespace tarvelo::pellix
