/*
 * Tests a small circle at a check point against the ground layers on each physics step. When the
 * circle comes back empty, a prop or a lamp becomes a dynamic body with its solid collider
 * enabled, and falls. A prop can also break, at once by a shell or DelayDestroy after losing its
 * ground, and both ways end in the same Destroy. A roller takes no part in the ground test and
 * answers to damage or death calls instead.
 */
#include "modes/drumfire/scenery/environments_presenter.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

// Trigger colliders are skipped, so a trigger on a ground layer holds nothing up. One solid
// collider touching the circle is enough: the ground counts as gone once none of it lies within
// the radius.
bool HasGround(Vec2 point, float radius, LayerMask ground) {
    return !Physics().OverlapCircle(point, radius, {ground, Triggers::Skip}).empty();
}

}  // namespace

void EnvironmentsPresenter::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("leafsFX", _leafsFX);
    fields.Required("rigidCollider", _rigidCollider);
    fields.Required("trigger", _trigger);
    fields.Optional("animator", _animator);
    fields.Optional("destroyedParts", _destroyedParts);
    fields.Required("mainSprite", _mainSprite);
    fields.Optional("destructible", _destructible);
    fields.Required("ground", _ground);
    fields.Required("groundCheckPoint", _groundCheckPoint);
    fields.Optional("radius", _radius);
}

void EnvironmentsPresenter::OnTriggerEnter(Collider& other) {
    const GameObject& object = other.Object();
    const bool isShell = static_cast<bool>(object.GetComponent<Projectile>());
    if (isShell) {
        if (_destructible) {
            Destroy();
        } else {
            OnCollided();
        }
    }
    if (object.GetComponent<Tank>()) OnCollided();
}

void EnvironmentsPresenter::OnCollided() {
    if (!_animator) return;
    if (_leafsFX) _leafsFX->Play();
    _animator->ResetTrigger("Shake");
    _animator->SetTrigger("Shake");
}

void EnvironmentsPresenter::OnFixedUpdate() {
    // Either flag ends the polling: a falling prop already has its one delayed break pending, and
    // a broken one has nothing left to drop.
    if (_hasGround && !_hasDestroyed) CheckGround();
}

void EnvironmentsPresenter::CheckGround() {
    if (HasGround(_groundCheckPoint->Position(), _radius, _ground)) {
        _hasGround = true;
    } else {
        OnGroundHasDeleted();
    }
}

void EnvironmentsPresenter::OnGroundHasDeleted() {
    // Without this check a call after the break would make the body that Destroy has stopped
    // dynamic again.
    if (_hasDestroyed) return;
    _rigidbody->SetType(BodyType::Dynamic);
    _rigidCollider->SetEnabled(true);
    // With the trigger off, shells and tanks no longer shake or break the prop through it during
    // the fall.
    _trigger->SetEnabled(false);
    _hasGround = false;
    Tweens().DelayedCall(DelayDestroy, [this] { Destroy(); });
}

void EnvironmentsPresenter::Destroy() {
    // The delayed call and a direct one can both arrive; the second finds the flag set and does
    // nothing.
    if (_hasDestroyed) return;
    _hasDestroyed = true;
    if (_leafsFX) _leafsFX->Play();
    _trigger->SetEnabled(false);
    _mainSprite->SetEnabled(false);
    _rigidCollider->SetEnabled(false);
    _rigidbody->SetType(BodyType::Kinematic);
    _rigidbody->SetVelocity({});
    for (const auto& part : _destroyedParts) {
        if (part) part->Object().SetActive(true);
    }
    for (const auto& part : _destroyedParts) {
        if (part) part->AddForce(_rigidbody->Velocity(), PartOffsetX);
    }
}

void LampPresenter::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("rigidCollider", _rigidCollider);
    fields.Required("ground", _ground);
    fields.Required("groundCheckPoint", _groundCheckPoint);
    fields.Optional("radius", _radius);
}

void LampPresenter::OnFixedUpdate() {
    if (_destrucatble && _hasGround) CheckGround();
}

void LampPresenter::CheckGround() {
    if (!HasGround(_groundCheckPoint->Position(), _radius, _ground)) OnGroundHasDeleted();
}

void LampPresenter::OnGroundHasDeleted() {
    _rigidbody->SetType(BodyType::Dynamic);
    _rigidCollider->SetEnabled(true);
    // Stops the test in OnFixedUpdate, so the change is made once; unlike a prop, a lamp schedules
    // no break.
    _hasGround = false;
}

void FieldRoller::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("rigidCollider", _rigidCollider);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Optional("partsFX", _partsFX);
}

void FieldRoller::TakeDamage(int /*value*/) { Destroy(); }

// No flag is kept, so a repeated call sets the same states and replays the effect. The object
// itself stays, hidden and without its collider.
void FieldRoller::Destroy() {
    _rigidbody->SetType(BodyType::Kinematic);
    _rigidbody->SetVelocity({});
    _rigidCollider->SetEnabled(false);
    _spriteRenderer->SetEnabled(false);
    if (_partsFX) _partsFX->Play();
}

}  // namespace tarvelo::drumfire
