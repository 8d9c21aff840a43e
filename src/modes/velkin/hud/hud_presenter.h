/*
 * Declares the level's HUD: a presenter that holds its panels and switches them by level state.
 * LevelStatesPresenter drives it through IPanelsHandler, calling DisablePanels and then
 * EnablePanelByState on each change. The first such pair comes from that presenter's constructor,
 * before Construct can receive the state changer, so neither method may depend on what Construct
 * sets up. Panels are plain objects rather than components, and each has its own Describe for its
 * fields.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/velkin/levels/level_components.h"
#include "modes/velkin/levels/level_state.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Coroutine;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class LoadSceneButton;
}

namespace tarvelo::velkin {

class Bar;
class BulletClipView;
class IBar;
class IBulletClipView;

class IPanelsHandler {
public:
    virtual ~IPanelsHandler() = default;
    virtual void DisablePanels() = 0;
    virtual void EnablePanelByState(LevelState levelState) = 0;
};

/// Loads the scene again, directly: a retry, or the next level once a win has saved.
class ReloadSceneButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct();

private:
    void OnButtonClick() const;

    engine::Ref<engine::Button> _button;
    bool _isConstructed = false;
};

/// A group of the HUD that shows in one level state.
class HUDPanel {
public:
    virtual ~HUDPanel() = default;
    // Not virtual: a call through a HUDPanel pointer reaches only the base version, so each panel
    // must be described through its own type.
    void Describe(engine::Fields& fields);

    void Enable();
    void Disable() const;

    // The type is qualified because the member takes the same name.
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    LevelState StateType() const { return _stateType; }

protected:
    // Hook for a panel that needs more than its group shown; WinPanel overrides it, the other
    // panels here keep the empty body.
    virtual void OnEnable() {}

private:
    LevelState _stateType = LevelState::Start;
};

class StartPanel : public HUDPanel {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<IPlayerMovement> playerMovement, engine::Ref<IStateChanger> stateChanger);

private:
    void OnStartButtonClick();

    engine::Ref<engine::Button> _startButton;
    engine::Ref<IPlayerMovement> _playerMovement;
    engine::Ref<IStateChanger> _stateChanger;
    bool _isUsed = false;
};

class ShootPanel : public HUDPanel {
public:
    void Describe(engine::Fields& fields);
    void Construct(int bulletCount) const;
    engine::Ref<velkin::BulletClipView> BulletClipView() const { return _bulletClip; }

private:
    engine::Ref<velkin::BulletClipView> _bulletClip;
};

class EndLevelPanel : public HUDPanel {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::CompositeMaster& master) const;

private:
    std::vector<engine::Ref<ReloadSceneButton>> _buttons;
    engine::Ref<engine::Label> _levelText;
};

class WinPanel : public EndLevelPanel {
public:
    void Describe(engine::Fields& fields);
    // Hides the base Construct, which takes the master alone; a call on a WinPanel has to pass the
    // last-level flag too.
    void Construct(shell::CompositeMaster& master, bool isLastLevel);

private:
    void OnEnable() override;
    engine::Ref<engine::CanvasGroup> View() const;

    engine::Ref<shell::LoadSceneButton> _button;
    engine::Ref<engine::CanvasGroup> _interLevelView;
    engine::Ref<engine::CanvasGroup> _lastLevelView;
    bool _isLastLevel = false;
};

class LoosePanel : public EndLevelPanel {};

class BossHealthBarPanel : public HUDPanel {
public:
    void Describe(engine::Fields& fields);
    void Construct() const;
    engine::Ref<velkin::Bar> Bar() const { return _healthBar; }

private:
    engine::Ref<velkin::Bar> _healthBar;
};

/// Shows the panels of the level's present state: every change fades them all out, and a second later brings in
/// those of the new state.
class HUDPresenter : public engine::Component, public IPanelsHandler {
public:
    // Real time keeps the pause at one second in slow motion; at a time scale of 0.5, one game
    // second would last two real ones.
    static constexpr float PanelDelay = 1;  // seconds of real time

    void Describe(engine::Fields& fields) override;
    void Construct(const HUDComponents& components);

    void DisablePanels() override;
    void EnablePanelByState(LevelState levelState) override;

    engine::Ref<IBar> Bar() const;
    engine::Ref<IBulletClipView> BulletClipView() const;

private:
    engine::Routine EnableRoutine(LevelState levelState);
    std::vector<HUDPanel*> Panels();

    engine::Ref<shell::LoadSceneButton> _loadSceneButton;
    // The panels are held by value, so a HUDPanel pointer to one of them is good only while this
    // presenter lives.
    StartPanel _startPanel;
    ShootPanel _shootPanel;
    WinPanel _winPanel;
    LoosePanel _losePanel;
    BossHealthBarPanel _bossHealthBarPanel;
    std::vector<std::string> _hUDPanels;  // those switched by state, by name: start, shoot, win, lose, boss

    bool _isLastLevel = false;
    engine::Ref<engine::Coroutine> _enableRoutine;
};

}  // namespace tarvelo::velkin
