#pragma once

#include "engine/core/component.h"

namespace tarvelo::services {
class IIngameEventsCommon;
class SetInterCooldown;
}  // namespace tarvelo::services

namespace tarvelo::shell {

class CompositeMaster;
class MenuCanvasPresenter;
class SettingsScreen;

/// Shows one of the menu's two layouts, undoes the time scale and the game mode that the last scene left,
/// and saves the progress every second.
class CompositeRootMainMenu : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Routine KeepSaving();

    engine::Ref<services::SetInterCooldown> _setInterCooldown;
    engine::Ref<MenuCanvasPresenter> _menuCanvasGrid;
    engine::Ref<MenuCanvasPresenter> _menuCanvasSlider;
    bool _defaultView = true;  // the grid
    engine::Ref<SettingsScreen> _settingsScreen;

    engine::Ref<CompositeMaster> _compositeMaster;
    engine::Ref<MenuCanvasPresenter> _currentMenuCanvas;
    engine::Ref<services::IIngameEventsCommon> _ingameEventsCommon;
};

}  // namespace tarvelo::shell
