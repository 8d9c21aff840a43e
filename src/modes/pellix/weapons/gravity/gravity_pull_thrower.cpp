/*
 * Catches one object with the gravity gun, brings it to the hold point, keeps it there and throws
 * it. A ray hit first goes to GetInteractableObject, which sets _targetBody; Catch then starts
 * Pull, and Pull hands over to Hold once the object has snapped into place. The routines and Throw
 * all work on _targetBody, and each way out goes through LetGo, which clears it. Construct has to
 * come before any of this, since it records where the hold point belongs.
 */
#include "modes/pellix/weapons/gravity/gravity_pull_thrower.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/weapons/gravity/interactable_object.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float SnapSeconds = 0.5F;

}  // namespace

void GravityWeaponConfig::Describe(Fields& fields) {
    fields.Optional("pullForce", PullForce);
    fields.Optional("throwForce", ThrowForce);
}

void GravityPullThrower::Describe(Fields& fields) {
    fields.Required("config", _config);
    fields.Required("particleSystem", _particleSystem);
    fields.Required("particleOnPulling", _particleOnPulling);
    fields.Required("particleOnHolding", _particleOnHolding);
    fields.Required("pullPoint", _pullPoint);
    fields.Optional("minPullTime", _minPullTime);
    fields.Optional("minDistance", _minDistance);
}

void GravityPullThrower::Construct(PlayerInput& input, GameObject& aimPoint, GameObject& dirPoint,
                                   std::function<void()> onShoot, shell::ICoroutine& coroutine) {
    _playerInput = input;
    _aimPoint = aimPoint;
    _dirPoint = dirPoint;
    OnShoot = std::move(onShoot);
    _coroutine = coroutine;
    // BeginPull shifts the hold point by the target's offset, and this is the place that LetGo
    // returns it to.
    _origPullPosition = _pullPoint->LocalPosition();
}

// A refused hit leaves the earlier target as it was; only an accepted one replaces it.
bool GravityPullThrower::GetInteractableObject(const RayHit& hit) {
    const auto target = hit.Collider->Object().GetComponentInParent<InteractableObject>();
    if (!target || !target->Interactable() || target->HasCatched()) return false;
    _targetBody = target;
    return true;
}

void GravityPullThrower::Catch(CatchCallback callback) {
    // Two pulls at once would both drive the same target and callback, so the earlier one ends
    // first.
    _coroutine->StopCoroutine(_pull);
    if (!_targetBody) return;
    _pull = _coroutine->StartCoroutine(Pull(std::move(callback)));
}

// Stopping Hold first keeps it from setting the position back, and from telling the callback false
// for an object that was thrown.
void GravityPullThrower::Throw() {
    _coroutine->StopCoroutine(_hold);
    if (!_targetBody) return;
    // The body and the way are both read before LetGo, which clears the target and moves the hold
    // point back.
    RigidBody& body = Body();
    const Vec2 way = _dirPoint->Position() - _pullPoint->Position();
    _particleSystem->Emit(1);
    LetGo();
    body.SetContinuous(true);
    // Mass cancels out, so heavy and light objects leave equally fast: a way 3 long with a
    // ThrowForce of 2 adds a speed of 6.
    body.AddImpulse(way * _config->ThrowForce * body.Mass());
    OnShoot();
}

Routine GravityPullThrower::Pull(CatchCallback callback) {
    BeginPull();
    float timeLeft = _minPullTime;
    // Time is counted in physics steps, one for each force applied, and not in frames.
    for (;; timeLeft -= Clock::FixedDelta) {
        if (!Body().IsActiveAndEnabled()) {
            _particleSystem->Stop();
            OnCaceled(callback);
            co_return;
        }
        if (WayToGun().Length() <= _minDistance || timeLeft <= 0) break;
        PullOneStep();
        co_await NextFixedStep();
    }

    _particleSystem->Stop();
    // Time has the last word: an object that comes within reach just as the time runs out still
    // counts as failed.
    if (timeLeft <= 0) {
        OnCaceled(callback);
        co_return;
    }
    callback(true);
    _particleOnPulling->Stop();
    GameObject& held = Body().Object();
    // Gravity or leftover speed would work against the tween, which from here on moves the object
    // by itself.
    Body().SetGravityScale(0);
    Body().SetVelocity({});
    // The goal is fixed when the tween starts; if the hold point moves meanwhile, Hold makes up
    // the difference afterwards.
    const Ref<Tween> snap = Tweens(this).Move(held, _pullPoint->Position(), SnapSeconds).Eased(Ease::OutBack);
    co_await Finished(snap);
    _playerInput->SetBlock(false);
    _hold = _coroutine->StartCoroutine(Hold(std::move(callback)));
}

Routine GravityPullThrower::Hold(CatchCallback callback) {
    GameObject& held = Body().Object();
    _particleOnHolding->Play();
    // The body stays dynamic, so its position and speed are set anew each frame, or contacts would
    // push it away.
    while (held.IsActive()) {
        held.SetPosition(_pullPoint->Position());
        Body().SetVelocity({});
        _particleOnHolding->Object().SetPosition(held.Position());
        co_await NextFrame();
    }
    // Gone while held, such as a toilet that broke against something on the way in.
    LetGo();
    callback(false);
}

void GravityPullThrower::BeginPull() {
    _targetBody->OnCatched();
    Body().SetType(BodyType::Dynamic);
    Body().SetConstraints(_targetBody->RigidbodyConstraints());
    // The old drag and gravity scale must be saved before they are changed, as LetGo restores
    // them. Gravity still acts during the pull and is switched off only on arrival.
    _lastDrag = Body().Drag();
    _lastGravityScale = Body().GravityScale();
    Body().SetDrag(_targetBody->Config().Drag);
    // Counted from the original place, so that offsets of successive targets do not add up.
    _pullPoint->SetLocalPosition(_origPullPosition + _targetBody->Config().Offset);
    _particleSystem->Play();
    _particleOnPulling->Play();
    _playerInput->SetBlock(true);
}

void GravityPullThrower::PullOneStep() const {
    // Jumping between the two ends strews the effect along the whole way.
    GameObject& effect = _particleOnPulling->Object();
    const bool isAtGun = (effect.Position() - _aimPoint->Position()).Length() < _minDistance / 2;
    effect.SetPosition(isAtGun ? Body().Object().Position() : _aimPoint->Position());

    // The force grows with the distance and fades as the object comes near. Mass cancels out here
    // as well, so it does not slow the pull.
    Body().AddForce(WayToGun() * _config->PullForce * Body().Mass() * Clock::FixedDelta);
}

void GravityPullThrower::OnCaceled(const CatchCallback& callback) {
    callback(false);
    _pull = nullptr;
    _particleOnPulling->Stop();
    LetGo();
    _playerInput->SetBlock(false);
}

// Body() needs a target, so without one only the effect and the hold point are reset.
void GravityPullThrower::LetGo() {
    if (_targetBody) {
        Body().SetDrag(_lastDrag);
        Body().SetGravityScale(_lastGravityScale);
    }
    _particleOnHolding->Stop();
    _pullPoint->SetLocalPosition(_origPullPosition);
    _targetBody = nullptr;
}

RigidBody& GravityPullThrower::Body() const { return _targetBody->Rigidbody(); }

Vec2 GravityPullThrower::WayToGun() const { return _pullPoint->Position() - Body().Object().Position(); }

}  // namespace tarvelo::pellix
