#include "modes/pellix/weapons/gravity/gravity_pull_thrower.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/particles/particle_system.h"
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

void GravityPullThrower::Construct(PlayerInput& input, GameObject& aimPoint, shell::ICoroutine& coroutine) {
    _playerInput = input;
    _aimPoint = aimPoint;
    _coroutine = coroutine;
    _origPullPosition = _pullPoint->LocalPosition();
}

void GravityPullThrower::Catch(InteractableObject& target) {
    _targetBody = target;
    _pull = _coroutine->StartCoroutine(Pull());
}

void GravityPullThrower::Throw(Vec2 towards) {
    _coroutine->StopCoroutine(_pull);
    RigidBody& body = Body();
    const Vec2 way = towards - _pullPoint->Position();
    LetGo();

    _particleSystem->Emit(1);
    body.SetContinuous(true);
    body.AddImpulse(way * _config->ThrowForce * body.Mass());
}

Routine GravityPullThrower::Pull() {
    BeginPull();
    for (float timeLeft = _minPullTime; timeLeft > 0 && Body().IsActiveAndEnabled(); timeLeft -= Clock::FixedDelta) {
        if (WayToGun().Length() <= _minDistance) {
            EndPull();
            co_await Hold();
            break;
        }
        PullOneStep();
        co_await NextFixedStep();
    }
    EndPull();
    LetGo();
    _playerInput->SetBlock(false);
}

Routine GravityPullThrower::Hold() {
    GameObject& held = Body().Object();
    Body().SetGravityScale(0);
    Body().SetVelocity({});
    const Ref<Tween> snap = Tweens(this).Move(held, _pullPoint->Position(), SnapSeconds).Eased(Ease::OutBack);
    co_await Finished(snap);

    _playerInput->SetBlock(false);
    _particleOnHolding->Play();
    while (held.IsActive()) {
        held.SetPosition(_pullPoint->Position());
        Body().SetVelocity({});
        _particleOnHolding->Object().SetPosition(held.Position());
        co_await NextFrame();
    }
}

void GravityPullThrower::BeginPull() {
    _targetBody->OnCatched();
    _lastDrag = Body().Drag();
    _lastGravityScale = Body().GravityScale();
    Body().SetDrag(_targetBody->Config().Drag);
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

    Body().AddForce(WayToGun() * _config->PullForce * Body().Mass() * Clock::FixedDelta);
}

void GravityPullThrower::EndPull() const {
    _particleSystem->Stop();
    _particleOnPulling->Stop();
}

void GravityPullThrower::LetGo() {
    Body().SetDrag(_lastDrag);
    Body().SetGravityScale(_lastGravityScale);
    _particleOnHolding->Stop();
    _pullPoint->SetLocalPosition(_origPullPosition);
    _targetBody = nullptr;
}

RigidBody& GravityPullThrower::Body() const { return _targetBody->Rigidbody(); }

Vec2 GravityPullThrower::WayToGun() const { return _pullPoint->Position() - Body().Object().Position(); }

}  // namespace tarvelo::pellix
