#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/event_reward_roles.h"

namespace tarvelo::engine {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Joystick;
class Label;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::grimhold {

/// The notice at the way out of a won base.
class INotification {
public:
    virtual ~INotification() = default;
    virtual engine::Vec2 Position() const = 0;
    virtual void Display(bool isVisible) = 0;
};

/// What the notice says in one game mode.
struct NotificationConfig {
    shell::GameMode _gameMode = shell::GameMode::Default;
    std::string _notificationText;

    shell::GameMode GameMode() const { return _gameMode; }
    const std::string& NotificationText() const { return _notificationText; }
    void Describe(engine::Fields& fields) {
        fields.Optional("gameMode", _gameMode);
        fields.Required("notificationText", _notificationText);
    }
};

/// A sign in the world over the exit, shown once the base is won.
class Notification : public engine::Component, public INotification {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::GameMode gameMode) { _gameMode = gameMode; }
    engine::Vec2 Position() const override;
    void Display(bool isVisible) override;
    bool IsShown() const;

private:
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Image> _arrow;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _followPoint;
    std::vector<NotificationConfig> _configs;
    shell::GameMode _gameMode = shell::GameMode::Default;
};

/// After a base's last wave: the "next" window with its reward and confetti, then the notice at the exit and an
/// arrow on the screen that points at it until it is near; at the exit, the loading window.
class LoadNextBaseWindow : public ILoadNextBaseWindow, public shell::IEventWindowDisplay {
public:
    /// Seconds from the last kill to the window.
    static constexpr float Delay = 2.0F;
    /// Squared world distance from the arrow at which the notice counts as found.
    static constexpr float MinDistace = 130.0F;

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, engine::Ref<engine::ParticleSystem> particle,
                   INotification* notification, shell::GameMode gameMode, engine::Component& coroutine);

    void ShowDefaultWindow(float rewardVavue, std::function<void()> onClickedGo, shell::GameMode gameMode) override;
    void ShowLoadingWindow() override;
    void ShowEventWindow() override;

private:
    void OnNextClicked();
    void SetJoystickShown(bool isShown);
    engine::Routine ShowNextWindow();
    engine::Routine Pointing();

    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::CanvasGroup> _lodingWindow;
    engine::Ref<engine::CanvasGroup> _nextWindow;
    engine::Ref<engine::CanvasGroup> _eventRewardWindow;
    engine::Ref<engine::CanvasGroup> _arrow;
    engine::Ref<engine::CanvasGroup> _gorvakEventRewardView;
    engine::Ref<engine::CanvasGroup> _toiletEventRewardView;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Label> _rewardText;
    engine::Ref<engine::Camera> _camera;
    shell::GameMode _gameMode = shell::GameMode::Default;
    std::function<void()> _onClickedGo;
    engine::Ref<engine::Component> _coroutine;
    engine::Ref<engine::ParticleSystem> _particle;
    INotification* _notification = nullptr;
};

}  // namespace tarvelo::grimhold
