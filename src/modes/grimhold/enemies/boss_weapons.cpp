/*
 * Runs two ways for a boss to hurt the player: a thrown projectile and a timed beam. In both, the
 * enabled state of the collider doubles as the danger flag: coroutines switch it, and IsDangerous
 * and IsOn read it back. Construct sets the damage, so it has to come before a launch or a shot.
 * Trigger hits pass through PlayerStats first, so contact with anything else has no effect.
 */
#include "modes/grimhold/enemies/boss_weapons.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/player/player_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

/// The player, if that is what the collider belongs to.
IStats* PlayerStats(const Collider& other) {
    // The search starts from the collider's object and goes up, so a hit on a child part still
    // finds the entity. Null means no such entity, or one without stats.
    const auto entity = other.Object().GetComponentInParent<Entity<shell::PlayerType>>();
    return entity ? dynamic_cast<IStats*>(entity.Get()) : nullptr;
}

}  // namespace

void ProjectilePresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("collider", _collider);
    fields.Optional("roller", _roller);
    fields.Required("body", _body);
    fields.Required("model", _model);
    fields.Optional("launchPower", _launchPower);
    fields.Optional("moveSpeed", _moveSpeed);
    fields.Optional("lifeTime", _lifeTime);
    fields.Required("explosionAnimator", _explosionAnimator);
}

void ProjectilePresenter::Construct(float damage) {
    _damage = damage;
    _body->SetGravityScale(0);
    if (_roller) _roller->SetEnabled(false);
}

void ProjectilePresenter::Launch(Vec2 aim, Vec2 target) {
    _model->SetLocalScale({0, 0});
    Tweens().Scale(_model, 1, 0.5F);
    StartCoroutine(Flight(aim, target));
}

bool ProjectilePresenter::IsDangerous() const { return _collider->IsEnabled(); }

Routine ProjectilePresenter::Flight(Vec2 aim, Vec2 target) {
    _body->AddImpulse(aim * _launchPower);
    Vec2 turn;
    while (!_collider->IsEnabled()) {
        // With target.Y at 3, the shot stays harmless until its own height is between 2 and 4.
        // Enabling the collider below is also what ends the loop.
        if (std::abs(Object().Position().Y - target.Y) > 1) {
            co_await NextFrame();
            continue;
        }
        const Vec2 velocity = _body->Velocity();
        const Vec2 direction = velocity.Length() > 1e-5F ? velocity.Normalized() : Vec2{};
        // Just the horizontal share of the flight direction is kept: a velocity of (3, 4) becomes
        // (0.6, 0.8) and then (0.6, 0), so a steep arrival gets a weaker push along the floor.
        turn = {direction.X, 0};
        _collider->SetEnabled(true);
        if (_roller) _roller->SetEnabled(true);
    }
    _body->SetGravityScale(1);
    _body->AddImpulse(turn * _moveSpeed);
}

void ProjectilePresenter::OnUpdate() {
    _lifeTime -= Time().Delta();
    if (_lifeTime < 0) Destroy(Object());
}

void ProjectilePresenter::OnTriggerEnter(Collider& other) {
    IStats* player = PlayerStats(other);
    if (player == nullptr) return;
    Explode();
    player->StatsDamage().TakeDamage(_damage, 0);
}

void ProjectilePresenter::Explode() {
    _model->SetActive(false);
    GameObject& explosion = _explosionAnimator->Object();
    explosion.SetActive(true);
    _explosionAnimator->Play(AnimationName, {.Track = 1, .Loop = false, .Fade = 0.2F});
    // The shrink waits 0.267 s and then takes as long again, so the object is destroyed about 0.53
    // s after the hit.
    Tweens()
        .Scale(explosion, 0, ExplosionAnimationTime)
        .Delay(ExplosionAnimationTime)
        .OnComplete([object = Ref<GameObject>(Object())] { Destroy(object); });
}

void LaserPresenter::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Optional("shootTime", _shootTime);
    fields.Optional("boneScaleX", _boneScaleX);
}

void LaserPresenter::Construct(float damage, Animator& skeletonAnimation) {
    _damage = damage;
    _collider->SetEnabled(false);
    _skeletonAnimation = skeletonAnimation;
    _bone = skeletonAnimation.FindBone(BoneName);
    if (_bone) _bone->SetLocalScale({_boneScaleX, _bone->LocalScale().Y});
}

void LaserPresenter::Activate() { StartCoroutine(Shot()); }

bool LaserPresenter::IsOn() const { return _collider->IsEnabled(); }

Routine LaserPresenter::Shot() {
    _collider->SetEnabled(true);
    co_await Seconds(_shootTime);
    // A hit may have switched the collider off already; doing it again changes nothing, and a shot
    // that missed ends here.
    _collider->SetEnabled(false);
}

void LaserPresenter::OnTriggerEnter(Collider& other) {
    IStats* player = PlayerStats(other);
    if (player == nullptr) return;
    player->StatsDamage().TakeDamage(_damage, 0);
    _collider->SetEnabled(false);  // one hurt a shot
}

}  // namespace tarvelo::grimhold
