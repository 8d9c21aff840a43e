/*
 * Turns pointer events into world positions and passes them to the event's subscribers first, then
 * to the character. A press sets `Hold`, and drags and releases count only in that state.
 */
#include "modes/pellix/player/player_input.h"

#include "engine/render/camera.h"
#include "modes/pellix/player/character.h"

namespace tarvelo::pellix {

using namespace engine;

void PlayerInput::Construct(Character& character, Camera& camera) {
    _character = character;
    _mainCamera = camera;
    _isBlocked = false;
}

void PlayerInput::ChangeState(InputState state) {
    if (_state == InputState::Hold && state == InputState::Disable) _character->StopAiming();
    _state = state;
}

void PlayerInput::OnPointerDown(const Pointer& pointer) {
    if (_state == InputState::Disable || _isBlocked) return;
    _lastPointerPosition = _mainCamera->ScreenToWorld(pointer.Position);
    PointerDown(_lastPointerPosition);
    _state = InputState::Hold;
    _character->StartAiming(_lastPointerPosition);
}

void PlayerInput::OnDrag(const Pointer& pointer) {
    if (!IsHolding()) return;
    _lastPointerPosition = _mainCamera->ScreenToWorld(pointer.Position);
    PointerDrag(_lastPointerPosition);
    _character->RotateHand(_lastPointerPosition);
}

void PlayerInput::OnPointerUp(const Pointer& /*pointer*/) {
    if (!IsHolding()) return;
    PointerUp();
    // Subscribers to `PointerUp` may have changed the state by now: a gravity gun's catch makes
    // this `Catch`, not `Hold`. Resetting the state before this call would lose that.
    _character->Shoot(_state);
    _state = InputState::Enable;
}

void PlayerInput::OnLateUpdate() {
    // Keeps the hand on the last world position even when the finger rests and sends no drags.
    if (IsHolding()) _character->RotateHand(_lastPointerPosition);
}

}  // namespace tarvelo::pellix
