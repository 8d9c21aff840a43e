/*
 * Turns press, drag and release of the pointer into aiming and shooting. A press that passes the
 * guards sets _isReady, points the aim and schedules the attack; drags move the aim while _isReady
 * holds, and the release stops the fire and returns to idle. _pressCount numbers the presses, so a
 * delayed attack can tell whether its own press still lasts. Construct finds the bone and
 * subscribes to the input, so it must follow Describe.
 */
#include "modes/tolvern/player/player_aim.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "modes/tolvern/player/player_animator.h"
#include "modes/tolvern/scene/interfaces.h"
#include "shell/input/input_root.h"

namespace tarvelo::tolvern {

using namespace engine;

void PlayerAim::Describe(Fields& fields) {
    fields.Optional("croshair", _croshair);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("aimPoint", _aimPoint);
    fields.Optional("offset", _offset);
    fields.Optional("delayBeforeShoot", _delayBeforeShoot);
}

void PlayerAim::Construct(PlayerAnimator& animator, IPlayerAttacker& attacker, Ref<Camera> camera,
                          const IHealthValue& healthValue, shell::IInputRoot& input,
                          IConsumeItemsMenu& consumeItemsMenu, ITolvernGameState& gameState) {
    _animator = &animator;
    _attacker = &attacker;
    _camera = camera;
    _healthValue = &healthValue;
    _input = &input;
    _consumeItemsMenu = &consumeItemsMenu;
    _tolvernGameState = &gameState;
    _bone = _skeletonAnimation->FindBone(_croshair);

    shell::IInput& pointer = *_input->Input();
    pointer.StartedClick().Subscribe(this, &PlayerAim::OnAimStarted);
    pointer.Moving().Subscribe(this, &PlayerAim::OnAimMoved);
    pointer.EndedClick().Subscribe(this, &PlayerAim::OnAimEnd);
}

void PlayerAim::PointAt(Vec2 screenPoint) const {
    const Vec2 world = _camera->ScreenToWorld(screenPoint);
    _aimPoint->SetPosition(world);
    // The crosshair bone is optional: without it only the aim point moves.
    if (!_bone) return;
    // A bone's local position is relative to its parent, so the world point is converted first and
    // the offset is added in the parent's units.
    const Vec2 local = _bone->Parent()->ToLocal(world);
    _bone->SetLocalPosition(local + _offset);
}

void PlayerAim::OnAimStarted(Vec2 position) {
    if (_tolvernGameState->GameWin() || _healthValue->IsDead() || !_attacker->HasAmmo() ||
        _consumeItemsMenu->ItemDragging()) {
        return;
    }
    _isReady = true;
    ++_pressCount;
    PointAt(position);
    // If press 1 is let go and press 2 begins within the delay, call 1 compares 1 with 2 and stops
    // right after its attack; call 2 compares 2 with 2 and, if still held, goes on firing.
    Tweens(this).DelayedCall(_delayBeforeShoot, [this, press = _pressCount] {
        // The level may have been won during the delay.
        if (_tolvernGameState->GameWin()) return;
        _attacker->Attack();
        // A tap that was over before the gun fired ends as a release would.
        if (press != _pressCount || !_isReady) _attacker->StopShoot();
    });
}

void PlayerAim::OnAimMoved(Vec2 /*delta*/) {
    if (_tolvernGameState->GameWin() || !_isReady) return;
    // The event carries a delta, while PointAt needs a screen position.
    PointAt(_input->Input()->MousePosition());
}

void PlayerAim::OnAimEnd(Vec2 /*position*/) {
    if (_tolvernGameState->GameWin() || _healthValue->IsDead() || !_isReady) return;
    _attacker->StopShoot();
    _animator->PlayIdle();
    _isReady = false;
}

}  // namespace tarvelo::tolvern
