/*
 * Lowers a plate by coroutine while the button is held, and damages what the damager currently
 * holds when the plate arrives. Letting go stops the plate where it is, and the next press goes on
 * from there. After a crush, or when the character leaves, the button is retired and a tween
 * sequence lifts the plate. Seating someone new cancels that and puts the plate up at once.
 */
#include "sandbox/items/machines/hydraulic_press.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/melee/press_damager.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float HardenDelay = 1.1F;  // real seconds
constexpr float MoveUpDelay = 2;
constexpr float MoveUpDuration = 1;
constexpr float ArrivalDistance = 0.1F;  // squared
constexpr int MaxDamage = 100;

}  // namespace

void HydraulicPress::Describe(Fields& fields) {
    StandingMachine::Describe(fields);
    fields.Required("damager", _damager);
    fields.Required("upperPlate", _upperPlate);
    fields.Required("pistonTargetPoint", _pistonTargetPoint);
    fields.Required("solidParts", _solidParts);
    fields.Required("motor", _motor);
    fields.Required("audioSource", _audioSource);
    fields.Optional("crushSound", _crushSound);
    fields.Optional("releaseSound", _releaseSound);
    fields.Optional("speed", _speed);
    fields.Optional("damageDistance", _damageDistance);
    fields.Optional("finishDamageDistance", _finishDamageDistance);
}

void HydraulicPress::Init() {
    StandingMachine::Init();
    _defaultPosition = _upperPlate->LocalPosition();
}

void HydraulicPress::SeatCharacter(Character& character, CharacterSeat& seat) {
    StandingMachine::SeatCharacter(character, seat);
    // The delay counts from this request, and not from the moment the character is seated.
    Tweens().DelayedCall(HardenDelay, [this] { SetLayer(layers::Hard); });
}

void HydraulicPress::OnSeated() {
    // The plate may still be down on the last victim.
    Tweens().Kill(_rising);
    _upperPlate->SetLocalPosition(_defaultPosition);
}

void HydraulicPress::OnDamageOn() {
    _motor->Play();
    _lowering = StartCoroutine(LowerPlate());
}

void HydraulicPress::OnDamageOff() {
    _motor->Stop();
    StopCoroutine(_lowering);
    _damager->Object().SetActive(false);
}

Routine HydraulicPress::LowerPlate() {
    while (DistanceLeft() >= ArrivalDistance) {
        // Half speed near the end: at a speed of 0.3 the plate's step drops from 0.3 to 0.15 times
        // the fixed step.
        const float step = _speed * Clock::FixedDelta / (DistanceLeft() < _finishDamageDistance ? 2 : 1);
        _upperPlate->SetLocalPosition(
            MoveTowards(_upperPlate->LocalPosition(), _pistonTargetPoint->LocalPosition(), step));
        if (DistanceLeft() < _damageDistance) _damager->Object().SetActive(true);
        co_await NextFrame();
    }
    Crush();
}

float HydraulicPress::DistanceLeft() const {
    return shell::Distance::GetDistance(_upperPlate->Position(), _pistonTargetPoint->Position());
}

void HydraulicPress::Crush() {
    // Read before the button is retired, because that runs OnDamageOff, which switches the damager
    // off and stops the coroutine that called this.
    const Ref<IDamagable> victim = _damager->Current();
    _audioSource->PlayOneShot(_crushSound);
    PistonUpMoving();
    if (victim) victim->ApplyDamage(MaxDamage, Object(), true, DamageType::None, {});
}

void HydraulicPress::PistonUpMoving() {
    RetireButton();
    // Both Crush and OnRemoveCharacter come here, so a second call must not start another sequence
    // over a running one. A plate that is still at its default position has nothing to undo.
    if (_rising || _upperPlate->LocalPosition() == _defaultPosition) return;
    _rising = Tweens()
                  .Sequence()
                  .ThenWait(MoveUpDelay)
                  .ThenCall([this] { _audioSource->PlayOneShot(_releaseSound); })
                  .Then(Tweens().LocalMoveY(_upperPlate, _defaultPosition.Y, MoveUpDuration));
}

void HydraulicPress::OnRemoveCharacter() {
    PistonUpMoving();
    SetLayer(layers::Prop);
    StandingMachine::OnRemoveCharacter();
}

void HydraulicPress::SetLayer(int layer) const {
    for (const Ref<GameObject>& part : _solidParts) part->SetLayer(layer);
}

}  // namespace tarvelo::sandbox
