/*
 * Turns finger events into the shooter's actions: a press starts the attack and shows the marker,
 * a hold aims, and a release hides the marker and fires once. Listening begins shortly after
 * enabling or a revive, and ends on a win, a loss or disabling. The aiming methods use
 * `_listener`, which `Listen` sets before it subscribes them.
 */
#include "sandbox/scene/puzzles/character_finger_control.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "sandbox/characters/character.h"
#include "sandbox/scene/puzzles/finger_follow_input.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Lets the tap that opened the puzzle, or closed a window, go by without a shot.
constexpr float ListenDelay = 0.001F;

}  // namespace

void CharacterFingerControl::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("characterPosition", _characterPosition);
    fields.Required("aim", _aim);
    fields.Required("input", _input);
}

// Clears the pending call and the old subscriptions first, so that a revive while already
// listening does not subscribe twice.
void CharacterFingerControl::ListenSoon() {
    StopListening();
    Invoke(ListenDelay, [this] { Listen(); });
}

void CharacterFingerControl::Listen() {
    _listener = _character;
    _input->InputStarted.Subscribe(this, &CharacterFingerControl::StartAiming);
    _input->InputUpdated.Subscribe(this, &CharacterFingerControl::Aim);
    _input->InputEnded.Subscribe(this, &CharacterFingerControl::Fire);
}

void CharacterFingerControl::StopListening() {
    CancelInvoke();
    _input->InputStarted.Unsubscribe(this);
    _input->InputUpdated.Unsubscribe(this);
    _input->InputEnded.Unsubscribe(this);
}

void CharacterFingerControl::Dismiss() {
    StopListening();
    // Empty if the level ends before the first `Listen`. Otherwise this drops the aim without a
    // shot, even with the finger still down.
    if (_listener) StopAiming();
}

void CharacterFingerControl::StartAiming() const {
    _listener->StartAttack();
    _aim->SetActive(true);
}

void CharacterFingerControl::Aim() const {
    const Vec2 point = Camera::Main()->ScreenToWorld(_input->FingerPosition());
    // From (2, 1) to a point at (5, 5) the offset is (3, 4), so the direction is (0.6, 0.8) and
    // `LookAt` gets 0.6.
    const Vec2 direction = (point - _characterPosition->Position()).Normalized();
    _listener->InputAim(direction);
    _listener->LookAt(direction.X);
    _aim->SetPosition(point);
}

void CharacterFingerControl::StopAiming() const {
    _listener->StopAttack();
    _aim->SetActive(false);
}

void CharacterFingerControl::Fire() const {
    StopAiming();
    _listener->MakeOneAttack();
}

}  // namespace tarvelo::sandbox
