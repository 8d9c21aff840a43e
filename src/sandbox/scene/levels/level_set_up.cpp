/*
 * Turns a location's config into the state of the scene: panels first, then control buttons,
 * camera, dragging and audio. Both branches of a switch are set explicitly, so nothing of the
 * previous location's choice stays behind. `LocationLoader` calls in after creating a location, or
 * asks for the default when none is waiting.
 */
#include "sandbox/scene/levels/level_set_up.h"

#include "engine/content/content_library.h"
#include "sandbox/scene/audio/audio_system.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/hud/main_menu_ui.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/touch/drag_and_drop.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Only a preset shows it again.
void HideAndAllow(ScaledButton& button, bool isAllowed) {
    // Allowed or not, the button ends up hidden; this choice only settles its lock.
    isAllowed ? button.Unlock() : button.Block();
    button.DisableVisual();
}

}  // namespace

void LevelSetUp::Describe(Fields& fields) { fields.Optional("mainMenuConfig", _mainMenuConfig); }

void LevelSetUp::Construct(GameObject& gamePlayUI, MainMenuUI& mainMenuUI, DragAndDrop& dragService,
                           CameraController& cameraController, AudioSystem& audioSystem,
                           ISandboxWindow& sandboxWindow) {
    _gamePlayUI = gamePlayUI;
    _mainMenuUI = mainMenuUI;
    _dragService = dragService;
    _cameraController = cameraController;
    _audioSystem = audioSystem;
    _sandboxWindow = sandboxWindow;
}

void LevelSetUp::DefaultConfig() {
    // Without a menu config the scene and `CurrentLevelConfig` stay as they were.
    if (_mainMenuConfig) SetupConfig(_mainMenuConfig);
}

void LevelSetUp::SetupConfig(Config<LevelConfig> config) {
    // The config is dereferenced unchecked, so callers must rule out an empty one, as
    // `DefaultConfig` and `LoadLocation` do.
    SetUpPanels(*config);
    SetUpButtons(*config);
    SetUpCamera(*config);
    _dragService->Object().SetActive(config->DragAndDrop);
    _audioSystem->SetupAudio(config->AudioConfigs);
    // Stored last: until the steps above are done, `CurrentLevelConfig` still gives the previous
    // location.
    _currentLevelConfig = config;
}

void LevelSetUp::SetUpPanels(const LevelConfig& config) const {
    _mainMenuUI->Object().SetActive(config.MainMenuUI);
    _gamePlayUI->SetActive(config.GameplayUI);
    // The sandbox window belongs to the gameplay UI. With `SandBoxUI` on but `GameplayUI` off it
    // is blocked and closed.
    if (config.GameplayUI && config.SandBoxUI) {
        _sandboxWindow->Unlock();
        _sandboxWindow->Open();
    } else {
        _sandboxWindow->Block();
        _sandboxWindow->Close();
    }
}

void LevelSetUp::SetUpButtons(const LevelConfig& config) const {
    // The buttons are reached through the main menu UI even for locations that switch its object
    // off.
    const ICharacterControllsButtons& buttons = _mainMenuUI->CharacterControllsButtons();
    HideAndAllow(*buttons.ExitCharacterButton(), config.CharacterExit);
    HideAndAllow(*buttons.DropWeaponButton(), config.DropWeapon);
    HideAndAllow(*buttons.JumpButton(), config.Jump);
    HideAndAllow(*buttons.FireButton(), config.Fire);
    HideAndAllow(*buttons.TitanFireButton(), config.TitanFire);
    HideAndAllow(*buttons.ExitVehicleButton(), config.VehicleExit);
}

void LevelSetUp::SetUpCamera(const LevelConfig& config) const {
    // The start point applies whether or not the location lets the camera controller run.
    _cameraController->SetPosition(config.CameraStartPoint);
    config.CameraController ? _cameraController->EnableService() : _cameraController->DisableService();
}

}  // namespace tarvelo::sandbox
