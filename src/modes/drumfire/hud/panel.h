#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Label;
class Slider;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {
class IEventRewardHandler;
}

namespace tarvelo::drumfire {

class Resource;

/// A part of the interface that shows and hides.
class Panel : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

/// The joysticks and the fire button.
class ControlCanvas : public Panel {};

/// A bar over a health or a fuel.
class ResourceView : public Panel {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(Resource& resource);
    void UpdateView();

private:
    engine::Ref<engine::Slider> _slider;
    Resource* _resource = nullptr;
};

/// A text in the languages that the game speaks.
class InGameText {
public:
    InGameText(std::string en, std::string ru, std::string tr)
        : _en(std::move(en)), _ru(std::move(ru)), _tr(std::move(tr)) {}

    /// The game speaks English here, whatever the system's language.
    const std::string& GetCurrentTranslate() const;
    const std::string& TranslatedLine() const { return GetCurrentTranslate(); }

private:
    std::string _en;
    std::string _ru;
    std::string _tr;
};

namespace InGameTexts {
const InGameText& Level();
}

/// The win or the lose screen, with the number of the level that is played.
class EndLevelUI : public Panel {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(shell::SessionProgressService& progress);

private:
    engine::Ref<engine::Label> _level;
};

/// The screen of a boss that has been beaten, whose win completes the duel's timed event.
class WinBossLevelUI : public Panel {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(services::IEventRewardHandler& eventRewardHandler, shell::SessionProgressService& progress);
    /// Unlocks the event's content, once, as soon as the win is counted.
    void ReportEventDone();
    void Show() override;

private:
    engine::Ref<engine::Label> _level;
    services::IEventRewardHandler* _eventRewardHandler = nullptr;
    bool _isReported = false;
};

/// The three end screens.
class EndGameUI : public Panel {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(services::IEventRewardHandler& eventRewardHandler, shell::SessionProgressService& progress);
    void OnGameEnd(bool isPlayerWin, bool isBossLevel);
    WinBossLevelUI& BossScreen() const { return *_winBossLevelUI; }

private:
    engine::Ref<EndLevelUI> _winDefaultLevelUI;
    engine::Ref<EndLevelUI> _loseDefaultLevelUI;
    engine::Ref<WinBossLevelUI> _winBossLevelUI;
};

}  // namespace tarvelo::drumfire
