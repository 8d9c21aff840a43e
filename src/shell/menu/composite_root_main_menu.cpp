#include "shell/menu/composite_root_main_menu.h"

#include "engine/content/fields.h"
#include "shell/boot/composite_master.h"
#include "shell/menu/menu_canvas_presenter.h"
#include "shell/progress/save_load_service.h"
#include "shell/settings/settings_screen.h"
#include "shell/settings/time_service.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float SaveFrequencyTime = 1;

}  // namespace

void CompositeRootMainMenu::Describe(Fields& fields) {
    fields.Required("menuCanvasGrid", _menuCanvasGrid);
    fields.Required("menuCanvasSlider", _menuCanvasSlider);
    fields.Optional("defaultView", _defaultView);
    fields.Required("settingsScreen", _settingsScreen);
}

void CompositeRootMainMenu::OnStart() {
    _compositeMaster = CompositeMaster::InstanceOrBoot();
    if (!_compositeMaster) return;

    _currentMenuCanvas = _defaultView ? _menuCanvasGrid : _menuCanvasSlider;
    _currentMenuCanvas->Construct(*_compositeMaster);
    _settingsScreen->Construct(_compositeMaster->SettingsService());
    _compositeMaster->TimeService().PlayTime();
    _compositeMaster->SetGameMode(GameMode::Default);
    StartCoroutine(KeepSaving());
}

Routine CompositeRootMainMenu::KeepSaving() {
    while (true) {
        co_await RealSeconds(SaveFrequencyTime);
        _compositeMaster->SaveLoadService().SaveProgress();
    }
}

}  // namespace tarvelo::shell
