/*
 * Declares the component that applies a location's config to shared parts of the scene. It holds
 * references to those parts from `Construct` on, and remembers the config applied last.
 */
#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

class AudioSystem;
class CameraController;
class DragAndDrop;
class ISandboxWindow;
class MainMenuUI;
struct LevelConfig;

/// Sets the HUD, the camera, dragging and the sound as a location wants them.
class LevelSetUp : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::GameObject& gamePlayUI, MainMenuUI& mainMenuUI, DragAndDrop& dragService,
                   CameraController& cameraController, AudioSystem& audioSystem, ISandboxWindow& sandboxWindow);

    /// The settings for when no location has been chosen.
    void DefaultConfig();
    // Needs a config that is not empty, and `Construct` must have run, since the steps use its
    // references.
    void SetupConfig(engine::Config<LevelConfig> config);

    // Empty until a first setup has finished.
    engine::Config<LevelConfig> CurrentLevelConfig() const { return _currentLevelConfig; }

private:
    // These three helpers read the config and change other objects, never this one, hence `const`.
    void SetUpPanels(const LevelConfig& config) const;
    void SetUpButtons(const LevelConfig& config) const;
    void SetUpCamera(const LevelConfig& config) const;

    // Optional; used by `DefaultConfig` alone.
    engine::Config<LevelConfig> _mainMenuConfig;

    engine::Ref<engine::GameObject> _gamePlayUI;
    engine::Ref<MainMenuUI> _mainMenuUI;
    engine::Ref<DragAndDrop> _dragService;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<AudioSystem> _audioSystem;
    engine::Ref<ISandboxWindow> _sandboxWindow;
    engine::Config<LevelConfig> _currentLevelConfig;
};

}  // namespace tarvelo::sandbox
