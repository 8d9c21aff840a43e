/*
 * Runs a piston that carries a copy of the wearer's head toward an end point. OnActivate swaps the
 * head for the copy and starts the Drive coroutine, which calls Advance in each frame;
 * OnDeactivate stops it and tweens back, and the head returns when the tween ends. Once
 * _isDamaging is set, neither call has an effect, and Drive runs to its end unless Release stops
 * it. While _headBoneClone is set, the real head is switched off and can still be restored.
 */
#include "sandbox/items/machines/backpack_piston.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/characters/health/skull_and_spine_view.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::sandbox {

using namespace engine;
using shell::Distance::GetDistance;

namespace {

/// The head's layers and its spine, without its body.
Ref<GameObject> PictureOf(const GameObject& head, GameObject& parent) {
    const Ref<GameObject> picture = CreateObject(head.Name(), parent);
    for (const Ref<GameObject>& layer : head.Children()) {
        if (layer->GetComponent<SpriteRenderer>() || layer->GetComponent<SkullAndSpineView>()) {
            Instantiate(*layer, picture);
        }
    }
    if (const auto view = picture->GetComponentInChildren<SkullAndSpineView>(Inactive::Include)) view->Show();
    return picture;
}

}  // namespace

void BackpackPiston::Describe(Fields& fields) {
    fields.Required("startPoint", _startPoint);
    fields.Required("endPoint", _endPoint);
    fields.Required("stickPoint", _stickPoint);
    fields.Optional("particleSystems", _particleSystems);
    fields.Required("audioSource", _audioSource);
    fields.Optional("startDamageDistance", _startDamageDistance);
    fields.Optional("distanceToFinish", _distanceToFinish);
    fields.Optional("minPistonDistance", _minPistonDistance);
    fields.Required("speedStart", _speedStart);
    fields.Required("speed", _speed);
    fields.Required("speedFinish", _speedFinish);
    fields.Optional("forceUp", _forceUp);
    fields.Optional("backSpeed", _backSpeed);
}

void BackpackPiston::Init(Character& wearer) {
    _headBoneOrig = wearer.FindBone(CharacterBoneType::Head);
    _bodyBoneOrig = wearer.FindBone(CharacterBoneType::BodyUp);
}

void BackpackPiston::OnActivate() {
    if (_isDamaging) return;

    // On its way back it still holds the head.
    Tweens().Kill(_return);
    // After an interrupted return the copy is still in place, and taking the head again would make
    // a second copy and measure the neck from a switched-off head.
    if (!_headBoneClone) TakeHead();
    _audioSource->Play();
    _coroutine = StartCoroutine(Drive());
}

void BackpackPiston::OnDeactivate() {
    if (_isDamaging) return;

    StopCoroutine(_coroutine);
    _audioSource->Stop();
    _return =
        Tweens().LocalMoveY(Object(), _startPoint->LocalPosition().Y, _backSpeed).OnComplete([this] { RestoreHead(); });
}

void BackpackPiston::Release() {
    StopCoroutine(_coroutine);
    Tweens().Kill(_return);
    RestoreHead();
}

Routine BackpackPiston::Drive() {
    // Each step covers a share of what is left, so the piston would never quite arrive: with a
    // share of 0.1, a gap of 1 becomes 0.9, then 0.81. The threshold ends the loop.
    while (GetDistance(Object().LocalPosition(), _endPoint->LocalPosition()) >= _minPistonDistance) {
        Advance();
        co_await NextFrame();
    }

    // The picture stays on the piston, as all that is left of the head.
    _headBoneClone = nullptr;
    // This can lead to Release through the wearer's death. With the reference already cleared,
    // RestoreHead then finds nothing to give back.
    _headBoneOrig->Object().GetComponent<IDamagable>()->CriticalDamage(false);
}

void BackpackPiston::Advance() {
    const float distance = GetDistance(Object().Position(), _endPoint->Position());
    const float share = Factor(distance) * Clock::FixedDelta * Time().Scale();
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), _endPoint->LocalPosition(), share));

    if (_isDamaging) return;
    _bodyBoneOrig->RigidBody2D()->AddForce({0, _forceUp});
    if (distance < _startDamageDistance) StartDamaging();
}

float BackpackPiston::Factor(float distance) const {
    // With the default limits, a squared distance of 3 gives _speedStart, 1.5 gives _speed and 0.5
    // gives _speedFinish.
    if (distance < _distanceToFinish) return _speedFinish;
    return distance < _startDamageDistance ? _speed : _speedStart;
}

void BackpackPiston::StartDamaging() {
    _isDamaging = true;
    for (const Ref<ParticleSystem>& particles : _particleSystems) particles->Play();
    LogInfo("Here");
}

void BackpackPiston::TakeHead() {
    GameObject& head = _headBoneOrig->Object();
    // Kept in the body's space, so the head goes back onto the neck even if the body has moved or
    // turned meanwhile.
    _neck = _bodyBoneOrig->Object().ToLocal(head.Position());
    _stickPoint->SetWorldPose(head.Position(), head.Angle());
    _headBoneClone = PictureOf(head, *_stickPoint);
    head.SetActive(false);
}

void BackpackPiston::RestoreHead() {
    // Taking the reference out of the field makes a repeated call return early.
    const Ref<GameObject> clone = std::exchange(_headBoneClone, nullptr);
    if (!clone) return;

    GameObject& head = _headBoneOrig->Object();
    head.SetWorldPose(_bodyBoneOrig->Object().ToWorld(_neck), clone->Angle());
    head.SetActive(true);
    Destroy(clone);
}

}  // namespace tarvelo::sandbox
