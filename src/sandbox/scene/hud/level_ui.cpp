/*
 * Wires up the interface of a level. `Construct` gives the windows, panels and buttons what they
 * need, creates the listeners for winning and losing, and writes three of its parts back into
 * `LevelServices`. From then on `OnLevelLoaded` picks the visuals that fit the kind of location,
 * each time the loader announces one.
 */
#include "sandbox/scene/hud/level_ui.h"

#include "engine/content/fields.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/scene/buttons/restart_button.h"
#include "sandbox/scene/buttons/scene_loader.h"
#include "sandbox/scene/collectables/collectables_panel_ui.h"
#include "sandbox/scene/levels/level_wiring.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/levels/reloader.h"
#include "sandbox/scene/rewards/fly_icons_fabric.h"
#include "sandbox/scene/rewards/level_up_panel.h"
#include "sandbox/scene/windows/lose_window.h"
#include "sandbox/scene/windows/ui_visual.h"
#include "sandbox/scene/windows/win_window.h"
#include "shell/boot/composite_master.h"

namespace tarvelo::sandbox {

using namespace engine;

void LevelUI::Describe(Fields& fields) {
    fields.Required("winWindow", _winWindow);
    fields.Required("loseWindow", _loseWindow);
    fields.Required("levelUpPanel", _levelUpPanel);
    fields.Required("collectablesPanel", _collectablesPanel);
    fields.Required("flyIcons", _flyIcons);
    fields.Required("levelsButton", _levelsButton);
    fields.Required("restartButton", _restartButton);
    fields.Required("freePlayOnly", _freePlayOnly);
    fields.Required("levelsOnly", _levelsOnly);
}

// Expects the fields to be filled and `Components`, `Loader`, `Data`, `SetUp` and `PlayerLevel` to
// be set in `services`, since all of them are dereferenced here.
void LevelUI::Construct(LevelServices& services, ObjectAccess& objectAccess) {
    GameComponets& components = *services.Components;
    SignalBus& signalBus = *components.SignalBus;
    Reloader& reloader = *components.Reloader;

    _winWindow->Construct(reloader, *components.LevelMeta, *services.PlayerLevel);
    _loseWindow->Consturct(reloader, *components.ReviveSystem, components.CompositeMaster->AdsService());
    // The listeners need services that do not exist yet when this component is created, hence the
    // optionals filled here. They come after both windows are constructed, so neither listener is
    // given a window that still lacks its own services.
    _winListener.emplace(signalBus, *_winWindow, *services.Loader, *services.Data);
    _loseListener.emplace(signalBus, *services.SetUp, *_loseWindow, *components.ReviveSystem, *services.Data);
    _levelUpPanel->Construct(objectAccess);
    _collectablesPanel->Construct(signalBus);
    _levelsButton->Construct(reloader);
    _restartButton->Construct(*components.AudioSystem, reloader);
    // `Construct` itself touches neither `_freePlayOnly` nor `_levelsOnly`; both keep their state
    // until the loader announces a level.
    services.Loader->OnLevelLoaded.Subscribe(this, &LevelUI::OnLevelLoaded);

    // These three are results, not inputs: code that reads them from `services` has to run after
    // this method.
    services.WinWindow = _winWindow;
    services.CollectablesPanel = _collectablesPanel;
    services.FlyIcons = _flyIcons;
}

void LevelUI::OnLevelLoaded(Config<LevelConfig> config) const {
    // Every type other than `Sandbox` counts as a level. Both groups are set on each load, because
    // the location before may have been of the other kind.
    const bool isFreePlay = config->LocationType == LocationType::Sandbox;
    isFreePlay ? _freePlayOnly->Show() : _freePlayOnly->Hide();
    isFreePlay ? _levelsOnly->Hide() : _levelsOnly->Show();
}

}  // namespace tarvelo::sandbox
