/*
 * Shows the state of the duel: health, fuel, controls, the end screen and arrows to tanks outside
 * the view. Construct hands each view its source and must run before the game shows or hides
 * anything. The arrows then update themselves every frame, while the rest waits for calls from the
 * game.
 */
#include "modes/drumfire/hud/hud.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/hud/panel.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

void PointingArrow::Describe(Fields& fields) {
    fields.Optional("heightOffset", _heightOffset);
    fields.Optional("widthOffset", _widthOffset);
    fields.Required("arrowImage", _arrowImage);
    fields.Required("pointerImage", _pointerImage);
}

void PointingArrow::Construct(GameObject& target) {
    _transfrom = target;
    _rectTransform = Object().GetComponent<RectTransform>();
}

void PointingArrow::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // With no target or camera the arrow stays as it was in the last frame.
    if (!_transfrom || !_rectTransform || !camera) return;
    const Vec2 screen = Display().Size();
    const Vec2 point = camera->WorldToScreen(_transfrom->Position());
    // A point exactly on the edge counts as outside.
    const bool isOff = !(point.X > 0 && point.X < screen.X && point.Y > 0 && point.Y < screen.Y);
    _arrowImage->SetEnabled(isOff);
    _pointerImage->Object().SetActive(isOff);
    // Holds the arrow inside a margin: on a screen 1920 wide with an offset of 50, a point at 2500
    // lands at 1870. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow; a width of 100 with an offset of 60 gives 60 for both.
    const Vec2 clamped{std::clamp(point.X, _widthOffset, std::max(_widthOffset, screen.X - _widthOffset)),
                       std::clamp(point.Y, _heightOffset, std::max(_heightOffset, screen.Y - _heightOffset))};
    _rectTransform->Object().SetPosition(clamped);
    _pointerImage->Object().SetAngle(0);
    const Vec2 towards = point - clamped;
    // A point inside the margins equals its clamped place and has no direction, so the old angle
    // is kept.
    if (towards.SquaredLength() > 0) Object().SetAngle(towards.Angle());
    // Set again after the turn above, which would carry the pointer along if it hangs under the
    // arrow.
    _pointerImage->Object().SetAngle(0);
}

void HUD::Describe(Fields& fields) {
    fields.Required("playerHealthView", _playerHealthView);
    fields.Required("enemyHealthView", _enemyHealthView);
    fields.Required("playerFuelView", _playerFuelView);
    fields.Required("playerPointingArrow", _playerPointingArrow);
    fields.Required("enemyPointingArrow", _enemyPointingArrow);
    fields.Required("controlCanvas", _controlCanvas);
    fields.Required("endGameUI", _endGameUI);
}

void HUD::Construct(PlayerTank& player, EnemyTank& enemy, services::IEventRewardHandler& eventRewardHandler,
                    shell::SessionProgressService& progress) {
    _playerHealthView->Construct(*player.Tank().Health());
    _enemyHealthView->Construct(*enemy.Tank().Health());
    _playerFuelView->Construct(player.Tank().Fuel());
    _playerPointingArrow->Construct(player.Object());
    _enemyPointingArrow->Construct(enemy.Object());
    _endGameUI->Construct(eventRewardHandler, progress);
    // Hidden from the start; OnGameEnd brings it up.
    _endGameUI->Hide();
}

void HUD::HidePlayerControll() {
    _controlCanvas->Hide();
    // The fuel gauge comes and goes with the controls, so it is seen only while the player may
    // act.
    _playerFuelView->Hide();
}

void HUD::ShowPlayerControll() {
    _controlCanvas->Show();
    _playerFuelView->Show();
}

void HUD::OnGameEnd(bool isPlayerWin, bool isBossLevel) {
    HidePlayerControll();
    _endGameUI->OnGameEnd(isPlayerWin, isBossLevel);
}

// Kept apart from OnGameEnd because the game reports a boss win as soon as it is counted, before
// the end screen opens.
void HUD::OnBossWinCounted() { _endGameUI->BossScreen().ReportEventDone(); }

}  // namespace tarvelo::drumfire
