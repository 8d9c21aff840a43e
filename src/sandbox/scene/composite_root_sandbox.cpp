/*
 * Wires the whole sandbox scene when it is created. It gets the master, makes the plain services,
 * passes collaborators through a chain of Construct calls, and then runs a second pass of
 * Initialize calls. After that a routine saves the parts about once a second, while the update
 * callbacks step the physics. The order of the steps carries the dependencies, because the
 * optional services are dereferenced without a check and several objects are handed on before
 * their own Construct has run.
 */
#include "sandbox/scene/composite_root_sandbox.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "sandbox/scene/audio/audio_system.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/controls/control_buttons_handler.h"
#include "sandbox/scene/hud/ad_window.h"
#include "sandbox/scene/hud/level_ui.h"
#include "sandbox/scene/hud/main_menu_ui.h"
#include "sandbox/scene/levels/bootstrap.h"
#include "sandbox/scene/levels/level_set_up.h"
#include "sandbox/scene/levels/levels_analytics_service.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/library/sandbox_window.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/progress/object_access.h"
#include "sandbox/scene/progress/tutorial_system.h"
#include "sandbox/scene/rules/revive_system.h"
#include "sandbox/scene/settings/language_settings.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "sandbox/scene/touch/drag_and_drop.h"
#include "sandbox/scene/touch/hand.h"
#include "services/ads/set_inter_cooldown.h"
#include "services/events/ingame_events_presenter.h"
#include "services/links/link_service.h"
#include "services/store/show_rate_us_on_start.h"
#include "services/unlocks/event_guid_holder.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"
#include "shell/input/input_root.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float SnapshotInterval = 1;  // real seconds

}  // namespace

void CompositeRootSandbox::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("actionCamera", _actionCamera);
    fields.Required("cameraController", _cameraController);
    fields.Required("cameraConverter", _cameraConverter);
    fields.Required("inputRootComponent", _inputRootComponent);
    fields.Required("dragAndDrop", _dragAndDrop);
    fields.Required("hand", _hand);

    fields.Required("libraryGameObjects", _libraryGameObjects);
    fields.Required("spawnObjects", _spawnObjects);
    fields.Required("pool", _pool);
    fields.Required("poolHub", _poolHub);
    // Held by value, unlike its neighbours, which are references to things in the scene.
    fields.Required("surpriseHandler", _surpriseHandler);

    fields.Required("canvas", _canvas);
    fields.Required("gamePlayUI", _gamePlayUI);
    fields.Required("mainMenuUI", _mainMenuUI);
    fields.Required("sandboxWindow", _sandboxWindow);
    fields.Required("controlButtonsHandler", _controlButtonsHandler);
    fields.Required("audioSystem", _audioSystem);

    fields.Required("bootstrap", _bootstrap);
    fields.Required("locationLoader", _locationLoader);
    fields.Required("levelSetUp", _levelSetUp);
    fields.Required("levelUI", _levelUI);
    fields.Required("reviveSystem", _reviveSystem);

    fields.Required("generalDataHandler", _generalDataHandler);
    fields.Required("gameParamFactory", _gameParamFactory);
    fields.Required("objectAccess", _objectAccess);
    fields.Required("tutorialSystem", _tutorialSystem);

    fields.Required("adWindow", _adWindow);
    fields.Required("levelsAnalyticsService", _levelsAnalyticsService);
    fields.Required("ingameEventsPresenter", _ingameEventsPresenter);
    fields.Required("setInterCooldown", _setInterCooldown);
    fields.Required("showRateUsOnStart", _showRateUsOnStart);
}

void CompositeRootSandbox::Construct() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    // Leaves the optional services empty. OnUpdate, OnFixedUpdate and OnDestroy test the same
    // reference, so a scene without a master stays idle.
    if (!_compositeMaster) return;

    InitializeInfrastructure();
    Initialize();
    // Comes last, because the loop saves objects that must be constructed and initialized first.
    StartCoroutine(Saving());
}

void CompositeRootSandbox::InitializeInfrastructure() {
    CreateServices();
    ConstructInput();
    ConstructServices();
    // Must stand between its neighbours. It dereferences the reloader and the toggle service made
    // by CreateServices, and ConstructGameplay is the first to hand the filled set on.
    FillGameComponets();
    ConstructGameplay();
    ConstructInterface();
    ConstructLocations();
}

void CompositeRootSandbox::OnUpdate() {
    if (_compositeMaster) _physicSimulator.Update();
}

void CompositeRootSandbox::OnFixedUpdate() {
    if (_compositeMaster) _physicSimulator.FixedUpdate();
}

void CompositeRootSandbox::OnDestroy() {
    // The Saving loop calls on the separate parts while the scene runs. The master's own save
    // service is called here, as the scene goes.
    if (_compositeMaster) _compositeMaster->SaveLoadService().SaveProgress();
}

// These wait until now because most of their arguments come from the scene's fields or from the
// master, and neither is there when the root itself is built.
void CompositeRootSandbox::CreateServices() {
    _dataLoader.emplace();
    _rayCaster.emplace(_camera);
    _reloader.emplace(*_locationLoader, _compositeMaster->SceneLoader());
    // The camera controller, the drag and drop and the sandbox window have not had their own
    // Construct yet. A constructor called here may keep them, but cannot count on their
    // collaborators.
    _entitiesToggleService.emplace(*_cameraController, *_dragAndDrop, _mainMenuUI->CharacterControllsButtons(),
                                   *_controlButtonsHandler, *_sandboxWindow);
    // A static call, so it does not act on the member _physicSimulator.
    PhysicSimulator::Construct();
}

void CompositeRootSandbox::ConstructInput() {
    // Has to come before anything that copies the camera from the converter, as Paralax::Construct
    // does.
    _cameraConverter->MainCamera = _camera;
    _inputRootComponent->Construct(_camera, _actionCamera, *_rayCaster);
    _cameraController->Construct(*_inputRootComponent);
    // The audio system is handed over before its own Construct, which ends ConstructServices. The
    // buttons may keep it here but should not use it yet.
    _controlButtonsHandler->VehicleControllButtons()->Construct(*_audioSystem);
    _dragAndDrop->Construct(*_cameraController, *_cameraConverter, *_spawnObjects, *_hand);
}

void CompositeRootSandbox::ConstructServices() {
    // The factory gets the data loader before the player level system and the level meta are given
    // the factory.
    _gameParamFactory->Construct(*_dataLoader);
    _playerLevelSystem.emplace(*_gameParamFactory, *_generalDataHandler);
    _setInterCooldown->Construct(_compositeMaster->AdsService(), _compositeMaster->RemoteConfigService());
    _levelMeta.Construct(*_dataLoader, *_locationLoader, *_gameParamFactory, *_playerLevelSystem);
    // GetAllData is called before LibraryGameObjects::Initialize, which belongs to the second
    // pass, so it must not depend on that.
    _objectAccess->Construct(*_dataLoader, ObjectAccessData::Of(_libraryGameObjects->GetAllData()));
    _audioSystem->Construct();
}

void CompositeRootSandbox::FillGameComponets() {
    _gameComponets.SignalBus = _signalBus;
    _gameComponets.Pool = _pool;
    _gameComponets.PoolHub = _poolHub;
    _gameComponets.Reloader = *_reloader;
    _gameComponets.LevelMeta = _levelMeta;
    _gameComponets.SpawnObjects = _spawnObjects;
    _gameComponets.CameraConverter = _cameraConverter;
    _gameComponets.CameraController = _cameraController;
    _gameComponets.EntitiesToggleService = *_entitiesToggleService;
    _gameComponets.ControlButtonsHandler = _controlButtonsHandler;
    _gameComponets.AudioSystem = _audioSystem;
    _gameComponets.ReviveSystem = _reviveSystem;
    _gameComponets.AIEnemyHasher = _aIEnemyHasher;
    _gameComponets.DestructionQueueHandler = _destructionQueueHandler;
    _gameComponets.IngameEventsPresenter = _ingameEventsPresenter;
    _gameComponets.PhysicSimulator = _physicSimulator;

    // From here on the values come from the master, which Construct has already checked for null.
    _gameComponets.CompositeMaster = _compositeMaster;
    _gameComponets.CoinsAnimator = _compositeMaster->CoinsAnimator();
    _gameComponets.CoinsService = _compositeMaster->CoinsService();
    _gameComponets.SceneLoader = _compositeMaster->SceneLoader();
    _gameComponets.SessionProgressService = _compositeMaster->SessionProgressService();
}

void CompositeRootSandbox::ConstructGameplay() {
    shell::CompositeMaster& master = *_compositeMaster;
    // Closes the circle with DragAndDrop, which was given the hand in ConstructInput.
    _hand->Construct(_gameComponets, *_dragAndDrop, master.CoinsService());
    _adWindow->Construct(master.AdsService(), master.RemoteConfigService());
    _tutorialSystem->Construct(*_dataLoader, _signalBus);
    _spawnObjects->Construct(_gameComponets, *_libraryGameObjects, *_pool);
    _ingameEventsPresenter->Construct(master, master.SessionProgressService().SandboxEventData());
    // The root passes itself as well, since the scene's plain services run their routines on it.
    // The pool hub is still waiting for its own Construct, in ConstructLocations.
    _surpriseHandler.Construct(*_spawnObjects, *_pool, *this, *_poolHub);
}

void CompositeRootSandbox::ConstructInterface() {
    shell::CompositeMaster& master = *_compositeMaster;
    // Needs the surprise handler, which ConstructGameplay has constructed just before.
    _mainMenuUI->Construct(_gameComponets, _surpriseHandler);
    _levelSetUp->Construct(*_gamePlayUI, *_mainMenuUI, *_dragAndDrop, *_cameraController, *_audioSystem,
                           *_sandboxWindow);
    _levelsAnalyticsService->Construct(master.SessionProgressService(), master.AnalyticService());
    _showRateUsOnStart->Construct(master.RateUsService());
    // C++ wants designated initializers in the order in which the struct declares its members, so
    // a new entry has to go in at its declared place.
    _sandboxWindow->Construct({
        .Coins = master.CoinsService(),
        .Registry = master.EventGUIDHolder(),
        .Params = _gameParamFactory,
        .Links = master.LinkService(),
        .Catalogue = _libraryGameObjects,
        .Access = _objectAccess,
        .Hand = _hand,
        .Pool = _pool,
    });
}

void CompositeRootSandbox::ConstructLocations() {
    _poolHub->Construct(_gameComponets);
    _locationLoader->Construct(*_levelSetUp, _gameComponets);
    _bootstrap->Construct(*_locationLoader, *_reloader);
    _reviveSystem->Construct(_gameComponets);

    // Fill in every member before LevelUI and LevelWiring receive it. The struct is gone when this
    // method returns, so they must not keep a reference to it.
    LevelServices services;
    services.Components = _gameComponets;
    services.Loader = _locationLoader;
    services.SetUp = _levelSetUp;
    services.Data = *_dataLoader;
    services.Params = _gameParamFactory;
    services.PlayerLevel = *_playerLevelSystem;
    _levelUI->Construct(services, *_objectAccess);
    _levelWiring.emplace(services);
}

// The second pass. The Construct calls of the wiring are all done, so an Initialize may call on
// collaborators that were only handed over before.
void CompositeRootSandbox::Initialize() {
    LanguageSettings::ApplyStored();
    _reloader->LoadSavedLocation();
    _levelMeta.Initialize();
    _libraryGameObjects->Initialize();
    _bootstrap->Initialize();
    _gameParamFactory->Initialize();
    _reviveSystem->Initialize();
    _sandboxWindow->Initialize();
    // Follows the Initialize of the window and the bootstrap, so buttons they may have put on the
    // canvas by then are there to be found.
    BaseButton::ConstructAll(*_canvas, *_audioSystem);
    _compositeMaster->SetGameMode(shell::GameMode::Default);
}

// Waits before it saves, so the first save comes about one second after the start and the next
// about a second later. The wait goes by real time and so does not depend on the speed of the game
// clock. Once the root is found disabled the loop ends for good, as only Construct starts it.
Routine CompositeRootSandbox::Saving() {
    while (IsEnabled()) {
        co_await RealSeconds(SnapshotInterval);
        _gameParamFactory->Save();
        _objectAccess->Save();
        _levelMeta.Save();
        _tutorialSystem->Save();
    }
}

}  // namespace tarvelo::sandbox
