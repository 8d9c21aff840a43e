/*
 * Holds everything the sandbox scene is wired from. References stand for things the scene supplies
 * or the master owns, plain members for what lives as long as the root, and optionals for services
 * that can be made only once the fields are read. The private methods fill these in a fixed order,
 * and GameComponets gives outside code access to the shared set.
 */
#pragma once

#include <optional>

#include "sandbox/characters/ai/ai_enemy_mark.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/composite_root.h"
#include "sandbox/scene/controls/entities_toggle_service.h"
#include "sandbox/scene/levels/level_meta.h"
#include "sandbox/scene/levels/level_wiring.h"
#include "sandbox/scene/levels/reloader.h"
#include "sandbox/scene/physic_simulator.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/progress/player_level_system.h"
#include "sandbox/scene/spawning/destruction_queue_handler.h"
#include "sandbox/scene/spawning/surprise_handler.h"
#include "shell/input/ray_caster.h"

namespace tarvelo::engine {
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class InputRoot;
}  // namespace tarvelo::shell

namespace tarvelo::services {
class IngameEventsPresenter;
class SetInterCooldown;
class ShowRateUsOnStart;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

// Naming these is enough, because the header holds no more than references to them. A type held by
// value or in an optional needs its full header above.
class AdWindow;
class Bootstrap;
class DragAndDrop;
class Hand;
class LevelsAnalyticsService;
class LevelSetUp;
class LevelUI;
class LibraryGameObjects;
class MainMenuUI;
class ObjectAccess;
class SandboxWindow;
class TutorialSystem;

/// Builds the sandbox scene: makes its plain services, hands everything its collaborators, and loads the first
/// location. From then on it steps the physics, and keeps the snapshot in memory up to date.
class CompositeRootSandbox : public CompositeRoot {
public:
    void Describe(engine::Fields& fields) override;

    /// Without a master this only loads the boot scene.
    void Construct();

    // Inside the class this method hides the type of the same name, so the type is written with
    // its namespace. The set is empty until FillGameComponets has run, and stays so without a
    // master.
    sandbox::GameComponets& GameComponets() { return _gameComponets; }

private:
    // Construct is public and apart from this hook, but it is not guarded against a second call,
    // which would wire the scene and start the saving loop again.
    void OnCreate() override { Construct(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void InitializeInfrastructure();

    // In this order. Each uses only what the earlier ones have made.
    void CreateServices();
    void ConstructInput();
    void ConstructServices();
    void FillGameComponets();
    void ConstructGameplay();
    void ConstructInterface();
    void ConstructLocations();
    // Runs after the whole list above, when each part has its collaborators.
    void Initialize();
    engine::Routine Saving();

    // Describe reads these as required fields, and the wiring uses them without a check for null.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::VirtualCamera> _actionCamera;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<CameraConverter> _cameraConverter;
    engine::Ref<shell::InputRoot> _inputRootComponent;
    engine::Ref<DragAndDrop> _dragAndDrop;
    engine::Ref<Hand> _hand;

    engine::Ref<LibraryGameObjects> _libraryGameObjects;
    engine::Ref<SpawnObjects> _spawnObjects;
    engine::Ref<Pool> _pool;
    engine::Ref<PoolHub> _poolHub;
    SurpriseHandler _surpriseHandler;

    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _gamePlayUI;
    engine::Ref<MainMenuUI> _mainMenuUI;
    engine::Ref<SandboxWindow> _sandboxWindow;
    engine::Ref<ControlButtonsHandler> _controlButtonsHandler;
    engine::Ref<AudioSystem> _audioSystem;

    engine::Ref<Bootstrap> _bootstrap;
    engine::Ref<LocationLoader> _locationLoader;
    engine::Ref<LevelSetUp> _levelSetUp;
    engine::Ref<LevelUI> _levelUI;
    engine::Ref<ReviveSystem> _reviveSystem;

    engine::Ref<GeneralDataHandler> _generalDataHandler;
    engine::Ref<GameParamFactory> _gameParamFactory;
    engine::Ref<ObjectAccess> _objectAccess;
    engine::Ref<TutorialSystem> _tutorialSystem;

    engine::Ref<AdWindow> _adWindow;
    engine::Ref<LevelsAnalyticsService> _levelsAnalyticsService;
    engine::Ref<services::IngameEventsPresenter> _ingameEventsPresenter;
    engine::Ref<services::SetInterCooldown> _setInterCooldown;
    engine::Ref<services::ShowRateUsOnStart> _showRateUsOnStart;

    // Null until Construct has found the master. It also tells the update and destroy callbacks
    // whether the scene was wired at all.
    engine::Ref<shell::CompositeMaster> _compositeMaster;
    sandbox::GameComponets _gameComponets;
    PhysicSimulator _physicSimulator;
    SignalBus _signalBus;
    LevelMeta _levelMeta;
    AIEnemyHasher _aIEnemyHasher;
    // Receives the root while that is still being built. Its constructor may keep the reference,
    // but must not use the members declared below, which do not exist yet.
    DestructionQueueHandler _destructionQueueHandler{*this};
    // Empty until the wiring makes them, most in CreateServices, the player level system in
    // ConstructServices and the level wiring at the end of ConstructLocations. Reading one earlier
    // is undefined behaviour.
    std::optional<DataLoader> _dataLoader;
    std::optional<shell::RayCaster> _rayCaster;
    std::optional<Reloader> _reloader;
    std::optional<EntitiesToggleService> _entitiesToggleService;
    std::optional<PlayerLevelSystem> _playerLevelSystem;
    // Declared last and so destroyed first, while the data loader and the player level system it
    // was given are still alive. Keep it below them.
    std::optional<LevelWiring> _levelWiring;
};

}  // namespace tarvelo::sandbox
