/*
 * Sets up the main menu scene: picks a layout, hands it and the settings the shared services, then
 * starts periodic saving. Everything is reached through the composite master, so the steps run
 * only once that is available. Just the chosen layout is constructed and initialized.
 */
#include "shell/menu/composite_root_main_menu.h"

#include "engine/content/fields.h"
#include "services/ads/set_inter_cooldown.h"
#include "services/analytics/analytic_service.h"
#include "services/events/ingame_events.h"
#include "shell/boot/composite_master.h"
#include "shell/menu/menu_canvas_presenter.h"
#include "shell/progress/session_progress_service.h"
#include "shell/settings/settings_screen.h"
#include "shell/settings/time_service.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float SaveFrequencyTime = 1;

}  // namespace

void CompositeRootMainMenu::Describe(Fields& fields) {
    fields.Required("setInterCooldown", _setInterCooldown);
    fields.Required("menuCanvasGrid", _menuCanvasGrid);
    fields.Required("menuCanvasSlider", _menuCanvasSlider);
    fields.Optional("defaultView", _defaultView);
    fields.Required("settingsScreen", _settingsScreen);
}

void CompositeRootMainMenu::OnStart() {
    _compositeMaster = CompositeMaster::InstanceOrBoot();
    // Without a master there are no services to hand out, so neither the menu nor the saving
    // starts.
    if (!_compositeMaster) return;

    _currentMenuCanvas = _defaultView ? _menuCanvasGrid : _menuCanvasSlider;
    _compositeMaster->AnalyticService().SendMenuVariantEvent(_defaultView ? "_menuCanvasGrid" : "_menuCanvasSlider");
    _currentMenuCanvas->Construct(*_compositeMaster);
    // Taken from the chosen layout, so it must follow the choice; it is constructed below, before
    // the layout's `Init`.
    _ingameEventsCommon = _currentMenuCanvas->IngameEventsPresenter();
    _settingsScreen->Construct(_compositeMaster->SettingsService());
    // Time may still be paused or scaled by the scene the player came from.
    _compositeMaster->TimeService().PlayTime();
    _setInterCooldown->Construct(_compositeMaster->AdsService(), _compositeMaster->RemoteConfigService());
    _ingameEventsCommon->Construct(*_compositeMaster, _compositeMaster->SessionProgressService().SandboxEventData());
    _currentMenuCanvas->Init();
    _compositeMaster->SetGameMode(GameMode::Default);
    StartCoroutine(KeepSaving());
}

Routine CompositeRootMainMenu::KeepSaving() {
    while (true) {
        // Waits first, so the first save comes a second after the menu starts. Real seconds keep
        // the interval independent of the game's time scale.
        co_await RealSeconds(SaveFrequencyTime);
        _compositeMaster->SaveLoadService().SaveProgress();
    }
}

}  // namespace tarvelo::shell
