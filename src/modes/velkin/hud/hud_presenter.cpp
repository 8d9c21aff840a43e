/*
 * Shows the HUD panels that fit the level state and wires up their buttons and views.
 * HUDPresenter::Construct prepares the panels from the level info and the composite master;
 * afterwards EnablePanelByState waits for PanelDelay and enables each listed panel whose state
 * type matches, while DisablePanels hides the listed ones. The names in _hUDPanels decide which
 * panels take part, but a boss level also turns its health bar on during Construct.
 */
#include "modes/velkin/hud/hud_presenter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/player/player_movement.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr float FadeDuration = 0.3F;

}  // namespace

void ReloadSceneButton::Describe(Fields& fields) { fields.Required("button", _button); }

void ReloadSceneButton::Construct() {
    // A second subscription would reload the scene twice per click. The guard matters because the
    // win and lose panels each construct the buttons in their own lists, which may share one.
    if (_isConstructed) return;
    _isConstructed = true;
    _button->Clicked.Subscribe(this, &ReloadSceneButton::OnButtonClick);
}

void ReloadSceneButton::OnButtonClick() const { Scenes().Load(Scenes().ActiveIndex()); }

void HUDPanel::Describe(Fields& fields) {
    fields.Required("canvasGroup", CanvasGroup);
    fields.Required("stateType", _stateType);
}

void HUDPanel::Enable() {
    // The hook comes before the fade, so a panel can choose its content before it appears.
    OnEnable();
    shell::ExtentionsCanvases::EnableGroup(CanvasGroup, FadeDuration);
}

void HUDPanel::Disable() const { shell::ExtentionsCanvases::DisableGroup(CanvasGroup, FadeDuration); }

void StartPanel::Describe(Fields& fields) {
    HUDPanel::Describe(fields);
    fields.Required("startButton", _startButton);
}

void StartPanel::Construct(Ref<IPlayerMovement> playerMovement, Ref<IStateChanger> stateChanger) {
    _playerMovement = playerMovement;
    _stateChanger = stateChanger;
    _startButton->Clicked.Subscribe(&*_startButton, [this] { OnStartButtonClick(); });
}

void StartPanel::OnStartButtonClick() {
    // The button acts once.
    if (_isUsed) return;
    // Set before anything else, so a click during the fade-out cannot start the run a second time.
    _isUsed = true;
    _playerMovement->Move();
    _stateChanger->ChangeState(LevelState::Running);
    Disable();
}

void ShootPanel::Describe(Fields& fields) {
    HUDPanel::Describe(fields);
    fields.Required("bulletClip", _bulletClip);
}

void ShootPanel::Construct(int bulletCount) const { _bulletClip->Construct(bulletCount); }

void EndLevelPanel::Describe(Fields& fields) {
    HUDPanel::Describe(fields);
    fields.Optional("buttons", _buttons);
    fields.Required("levelText", _levelText);
}

void EndLevelPanel::Construct(shell::CompositeMaster& master) const {
    const shell::VelkinEventData data = master.SessionProgressService().VelkinEventData();
    // CurrentLevel counts from zero: 0 is shown as "Level 1".
    _levelText->SetText(fmt::format("Level {0}", data.CurrentLevel + 1));
    for (const Ref<ReloadSceneButton>& button : _buttons) button->Construct();
}

void WinPanel::Describe(Fields& fields) {
    EndLevelPanel::Describe(fields);
    fields.Required("button", _button);
    fields.Required("interLevelView", _interLevelView);
    fields.Required("lastLevelView", _lastLevelView);
}

void WinPanel::Construct(shell::CompositeMaster& master, bool isLastLevel) {
    EndLevelPanel::Construct(master);
    _button->Construct(master);
    // Must be set before View() is called, as it picks between the two views.
    _isLastLevel = isLastLevel;
    // Both views are hidden first and the right one shown after, so the view of the other kind
    // does not stay visible.
    shell::ExtentionsCanvases::DisableGroup(_interLevelView, FadeDuration);
    shell::ExtentionsCanvases::DisableGroup(_lastLevelView, FadeDuration);
    shell::ExtentionsCanvases::EnableGroup(View(), FadeDuration);
}

Ref<CanvasGroup> WinPanel::View() const { return _isLastLevel ? _lastLevelView : _interLevelView; }

void WinPanel::OnEnable() { shell::ExtentionsCanvases::EnableGroup(View(), FadeDuration); }

void BossHealthBarPanel::Describe(Fields& fields) {
    HUDPanel::Describe(fields);
    fields.Required("healthBar", _healthBar);
}

void BossHealthBarPanel::Construct() const { _healthBar->Construct(); }

void HUDPresenter::Describe(Fields& fields) {
    fields.Required("loadSceneButton", _loadSceneButton);
    fields.Required("startPanel", _startPanel);
    fields.Required("shootPanel", _shootPanel);
    fields.Required("winPanel", _winPanel);
    fields.Required("losePanel", _losePanel);
    fields.Required("bossHealthBarPanel", _bossHealthBarPanel);
    fields.Required("hUDPanels", _hUDPanels);
}

// LevelInfo and CompositeMaster are dereferenced without a check, so both must be set. The last
// level is taken to be the boss level.
void HUDPresenter::Construct(const HUDComponents& components) {
    _isLastLevel = components.LevelInfo->IsBossLevel();
    _startPanel.Construct(components.PlayerMovement, components.StateChanger);
    _shootPanel.Construct(components.LevelInfo->BulletsOnLevel());
    _winPanel.Construct(*components.CompositeMaster, _isLastLevel);
    _losePanel.Construct(*components.CompositeMaster);
    _loadSceneButton->Construct(*components.CompositeMaster);
    if (_isLastLevel) {
        _bossHealthBarPanel.Bar()->Construct();
        // Enabled directly, without PanelDelay or a matching state.
        _bossHealthBarPanel.Enable();
    }
}

// Turns the names into pointers to this presenter's own panels, in list order. An unknown name is
// skipped, and a repeated one gives the same panel twice, so it would be enabled twice.
std::vector<HUDPanel*> HUDPresenter::Panels() {
    std::vector<HUDPanel*> panels;
    for (const std::string& name : _hUDPanels) {
        if (name == "start") panels.push_back(&_startPanel);
        if (name == "shoot") panels.push_back(&_shootPanel);
        if (name == "win") panels.push_back(&_winPanel);
        if (name == "lose") panels.push_back(&_losePanel);
        if (name == "boss") panels.push_back(&_bossHealthBarPanel);
    }
    return panels;
}

void HUDPresenter::DisablePanels() {
    for (HUDPanel* panel : Panels()) panel->Disable();
}

void HUDPresenter::EnablePanelByState(LevelState levelState) {
    // Drops a pending request, so the last state wins: if Running is followed by another state
    // within PanelDelay, the panel for Running is not enabled.
    if (_enableRoutine) StopCoroutine(_enableRoutine);
    _enableRoutine = StartCoroutine(EnableRoutine(levelState));
}

Routine HUDPresenter::EnableRoutine(LevelState levelState) {
    co_await RealSeconds(PanelDelay);
    for (HUDPanel* panel : Panels()) {
        // Panels for other states are not hidden here; that takes DisablePanels.
        if (panel->StateType() == levelState) panel->Enable();
    }
}

Ref<IBar> HUDPresenter::Bar() const { return _bossHealthBarPanel.Bar(); }

Ref<IBulletClipView> HUDPresenter::BulletClipView() const { return _shootPanel.BulletClipView(); }

}  // namespace tarvelo::velkin
