/*
 * Takes the player from a won base to its exit. ShowDefaultWindow stores the callback and either
 * opens the reward window after a pause or, in two event modes, goes straight to what the next
 * button does. That path closes the window, shows the notice, starts the arrow's routine and
 * spends the callback. Construct has to come first, because the routines run on the component it
 * receives and the button is wired there.
 */
#include "modes/grimhold/hud/load_next_base_window.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "shell/toolkit/distance.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::grimhold {

using namespace engine;
namespace Canvases = shell::ExtentionsCanvases;

void Notification::Describe(Fields& fields) {
    fields.Required("message", _message);
    fields.Optional("arrow", _arrow);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("followPoint", _followPoint);
    fields.Optional("configs", _configs);
    fields.Optional("gameMode", _gameMode);
}

Vec2 Notification::Position() const { return _followPoint->Position(); }

void Notification::Display(bool isVisible) {
    // The last config of the mode has the last word; without one the sign keeps its own text.
    for (const NotificationConfig& config : _configs) {
        if (config.GameMode() == _gameMode) _message->SetText(config.NotificationText());
    }
    // Only the alpha changes, and IsShown reads it back. Position comes from the follow point, so
    // the arrow can be aimed whether or not the sign is visible.
    _canvasGroup->SetAlpha(isVisible ? 1 : 0);
}

bool Notification::IsShown() const { return _canvasGroup->Alpha() > 0; }

void LoadNextBaseWindow::Describe(Fields& fields) {
    fields.Required("joystick", _joystick);
    fields.Required("lodingWindow", _lodingWindow);
    fields.Required("nextWindow", _nextWindow);
    fields.Optional("eventRewardWindow", _eventRewardWindow);
    fields.Required("arrow", _arrow);
    fields.Optional("gorvakEventRewardView", _gorvakEventRewardView);
    fields.Optional("toiletEventRewardView", _toiletEventRewardView);
    fields.Required("nextButton", _nextButton);
    fields.Required("rewardText", _rewardText);
}

void LoadNextBaseWindow::Construct(Ref<Camera> camera, Ref<ParticleSystem> particle, INotification* notification,
                                   shell::GameMode gameMode, Component& coroutine) {
    _camera = std::move(camera);
    _particle = std::move(particle);
    // Kept as a plain pointer and not owned: it may be null, but otherwise it has to outlive the
    // arrow's routine, which reads it every frame.
    _notification = notification;
    _gameMode = gameMode;
    _coroutine = coroutine;
    if (_gorvakEventRewardView) Canvases::DisableGroup(_gorvakEventRewardView);
    if (_toiletEventRewardView) Canvases::DisableGroup(_toiletEventRewardView);
    _nextButton->Clicked.Subscribe(&coroutine, [this] { OnNextClicked(); });
}

void LoadNextBaseWindow::ShowDefaultWindow(float rewardVavue, std::function<void()> onClickedGo,
                                           shell::GameMode gameMode) {
    // Stored before the mode is checked, because the event branch calls OnNextClicked at once and
    // that spends the callback.
    _onClickedGo = std::move(onClickedGo);
    _rewardText->SetText(Canvases::FormatNumbers(rewardVavue));
    if (gameMode == shell::GameMode::BrenkoWars || gameMode == shell::GameMode::FreeROZov) {
        OnNextClicked();
        LogInfo("EVENT DONE {}", EnumName(gameMode));
        return;
    }
    _coroutine->StartCoroutine(ShowNextWindow());
}

Routine LoadNextBaseWindow::ShowNextWindow() {
    co_await Seconds(Delay);
    Canvases::EnableGroup(_nextWindow);
    SetJoystickShown(false);
    if (_particle) _particle->Play();
}

void LoadNextBaseWindow::OnNextClicked() {
    Canvases::DisableGroup(_nextWindow);
    if (_notification != nullptr) _notification->Display(true);
    _coroutine->StartCoroutine(Pointing());
    // The member is emptied before the call, so a second click runs nothing, and a callback that
    // opens the window again can store a new one without losing it.
    if (_onClickedGo) std::exchange(_onClickedGo, {})();
    Canvases::EnableFade(_arrow);
    SetJoystickShown(true);
}

Routine LoadNextBaseWindow::Pointing() {
    if (_notification == nullptr) co_return;
    const Ref<Canvas> canvas = Canvas::Of(_arrow->Object());
    // The wait sits in the loop's step, so the first pass measures and turns the arrow before any
    // frame is skipped.
    for (;; co_await NextFrame()) {
        if (!_camera || !canvas) co_return;
        // The arrow lives on the canvas and the notice in the world, so the arrow goes through
        // screen space to be measured in world units.
        const Vec2 arrowScreen = canvas->WorldToScreen(_arrow->Object().Position());
        const Vec2 arrowInWorld = _camera->ScreenToWorld(arrowScreen);
        // Both sides are squared: 11 units give 121 and end the search, 12 give 144 and keep the
        // arrow turning.
        if (shell::Distance::GetDistance(arrowInWorld, _notification->Position()) <= MinDistace) {
            Canvases::DisableFade(_arrow);
            co_return;
        }
        // Its picture points right: that side is turned to the notice.
        const Vec2 notice = canvas->ScreenToWorld(_camera->WorldToScreen(_notification->Position()));
        // Both points are in canvas space here. A notice straight above gives (0, y) and 90
        // degrees, one straight to the left gives 180.
        const Vec2 toNotice = notice - _arrow->Object().Position();
        _arrow->Object().SetAngle(std::atan2(toNotice.Y, toNotice.X) * 180 / std::numbers::pi_v<float>);
    }
}

void LoadNextBaseWindow::ShowLoadingWindow() {
    Canvases::EnableGroup(_lodingWindow);
    SetJoystickShown(false);
}

void LoadNextBaseWindow::ShowEventWindow() {
    if (_gameMode == shell::GameMode::FreeROZov && _toiletEventRewardView) {
        Canvases::EnableGroup(_toiletEventRewardView);
    }
    if (_gameMode == shell::GameMode::BrenkoWars && _gorvakEventRewardView) {
        Canvases::EnableGroup(_gorvakEventRewardView);
    }
    // Opens in any mode, after the view that belongs to the current event, if there is one.
    if (_eventRewardWindow) Canvases::EnableGroup(_eventRewardWindow);
}

void LoadNextBaseWindow::SetJoystickShown(bool isShown) {
    // Released while still active, since a thumb may be on the stick when a window opens.
    if (!isShown) _joystick->Release();
    _joystick->Object().SetActive(isShown);
}

}  // namespace tarvelo::grimhold
