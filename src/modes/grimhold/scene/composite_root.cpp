/*
 * Builds the scene from the parts placed in it: loads the record for the game mode, spawns the
 * player and the base, then hands the parts to one another. OnCreate starts the chain, and
 * Construct does the wiring in one pass. The spawners deliver through callbacks that fill fields
 * which later lines dereference, so the order of the calls matters. Several parts receive pointers
 * to others whose own Construct comes later. Meanwhile a coroutine writes _gameData back at
 * intervals, and the game state handler gets a callback to save on demand.
 */
#include "modes/grimhold/scene/composite_root.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/base/spawners.h"
#include "modes/grimhold/cameras/cameras_handler.h"
#include "modes/grimhold/coins/coin_presenter.h"
#include "modes/grimhold/days/exit_zone_spot.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/environment/nature_environment_handler.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/hud/wui_presenter.h"
#include "modes/grimhold/player/input.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/ropes/rope_presenter.h"
#include "modes/grimhold/shop/unlockable_weapon_shop.h"
#include "services/ads/ads_service.h"
#include "services/unlocks/grimhold_event_reward.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"
#include "shell/toolkit/scene_physics.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::GameMode;

// Defaulted here and not in the header, which only forward-declares InputRoot; unique_ptr needs
// the complete type to delete _inputRoot.
CompositeRoot::CompositeRoot() = default;
CompositeRoot::~CompositeRoot() = default;

// The optional references are tested in Construct before they are dereferenced. _alliesContainer
// is merely passed on, and only when the base has a spawner of recruits; an empty _floorBoards
// just yields no views.
void CompositeRoot::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("camerasHandler", _camerasHandler);
    fields.Required("baseContainer", _baseContainer);
    fields.Required("barsContainer", _barsContainer);
    fields.Required("propsContainer", _propsContainer);
    fields.Optional("alliesContainer", _alliesContainer);
    fields.Optional("eventRewardPresenter", _eventRewardPresenter);
    fields.Required("enemiesContainer", _enemiesContainer);
    fields.Required("exitZoneSpot", _exitZoneSpot);
    fields.Required("raid", _raid);
    fields.Required("natureEnvironmentHandler", _natureEnvironmentHandler);
    fields.Required("hudPresenter", _hudPresenter);
    fields.Required("wuiPresenter", _wuiPresenter);
    fields.Optional("upgradeFX", _upgradeFX);
    fields.Required("walletPresenter", _walletPresenter);
    fields.Required("baseSpawnerPresenter", _baseSpawnerPresenter);
    fields.Required("coinsSpawnerPresenter", _coinsSpawnerPresenter);
    fields.Required("playerSpawnerPresenter", _playerSpawnerPresenter);
    fields.Required("gameStateHandlerPresenter", _gameStateHandlerPresenter);
    fields.Required("scenePhysics", _scenePhysics);
    fields.Optional("notification", _notification);
    fields.Optional("floorBoards", _floorBoards);
    fields.Required("factory", _factory);
}

void CompositeRoot::OnCreate() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    // Without a master nothing is built: no record is loaded and the saving coroutine never
    // starts.
    if (_compositeMaster) Construct(*_compositeMaster);
}

void CompositeRoot::InitializeProgress(GameMode gameMode) {
    const shell::SessionProgressService& progress = _compositeMaster->SessionProgressService();
    // Modes without a case of their own play on the regular record. Save has to keep the same
    // mapping, or one mode's progress would land in another's record.
    switch (gameMode) {
        case GameMode::FreeROZov:
            _gameData = progress.EventGrimholdZData();
            break;
        case GameMode::BrenkoWars:
            _gameData = progress.BrenkoWarsEventData();
            break;
        default:
            _gameData = progress.GrimholdZData();
            break;
    }
    StartCoroutine(Saving());
}

void CompositeRoot::Save() {
    shell::SessionProgressService& progress = _compositeMaster->SessionProgressService();
    // Reads the member, not a parameter, so _gameMode must be set before the first save; Construct
    // does so ahead of InitializeProgress.
    switch (_gameMode) {
        case GameMode::FreeROZov:
            progress.SetEventGrimholdZData(_gameData);
            break;
        case GameMode::BrenkoWars:
            progress.SetBrenkoWarsEventData(_gameData);
            break;
        default:
            progress.SetGrimholdZData(_gameData);
            break;
    }
}

Routine CompositeRoot::Saving() {
    for (;;) {
        // Waits first, so the freshly loaded record is not written straight back while Construct
        // is still wiring.
        co_await RealSeconds(SaveInterval);
        Save();
    }
}

void CompositeRoot::Construct(shell::CompositeMaster& master) {
    Physics().SetStepMode(StepMode::Automatic);
    _scenePhysics->Initialize();
    _gameMode = master.GameMode();
    _adsService = &master.AdsService();
    // Comes before the wiring because addresses of _gameData and of its parts are handed out
    // below.
    InitializeProgress(_gameMode);
    _factory.Construct();
    _wuiPresenter->Construct(_gameMode);
    // The HUD is passed here, and its shop to the base below, before the HUD's own Construct runs,
    // because that call in turn needs the player and the base.
    _inputRoot = std::make_unique<InputRoot>(*_hudPresenter);

    // The callback must have run by the time this call returns: the lines below read
    // _playerPresenter without a test.
    _playerSpawnerPresenter->Construct(_factory, _gameMode,
                                       [this](PlayerPresenter& player) { OnPlayerSpawned(player); });
    BaseComponents baseComponents;
    baseComponents.GameMode = _gameMode;
    baseComponents.Shop = &_hudPresenter->Shop();
    baseComponents.Data = &_gameData;
    baseComponents.CoinsCount = _walletPresenter.Get();
    baseComponents.WeaponHandler = &_playerPresenter->WeaponHandler();
    baseComponents.ShopEventHandler = _walletPresenter.Get();
    for (const Ref<UnlockableFloorView>& board : _floorBoards)
        baseComponents.UnlockableFloorsView.push_back(board.Get());
    baseComponents.UnlockableWeaponView = _wuiPresenter->UnlockableWeaponView().Get();
    // Has to deliver the base before returning as well. ProgressData is dereferenced here and
    // WalletData further down, so the loaded record must contain both.
    _baseSpawnerPresenter->Construct(
        _factory, _baseContainer, *_gameData.ProgressData, baseComponents,
        [this](BasePresenter& base, IAllySpawner* allySpawner, IEnemySpawner* enemySpawner, IRopeHandler* ropeHandler) {
            OnBaseSpawned(base, allySpawner, enemySpawner, ropeHandler);
        },
        _gameMode);

    // A purchase sparkles about the player, wherever it shops.
    if (_upgradeFX) {
        _upgradeFX->Object().SetParent(_playerPresenter->Object());
        // Local to the player, so the effect moves along with it, 1.2 units above its origin.
        _upgradeFX->Object().SetLocalPosition({0, 1.2F});
    }
    HUDComponents hudComponents;
    hudComponents.CompositeMaster = &master;
    hudComponents.Camera = _camera;
    hudComponents.Player = _playerPresenter->Object();
    hudComponents.Data = &_gameData;
    hudComponents.GameMode = _gameMode;
    hudComponents.AdService = _adsService;
    // One object fills two roles here and two more in the player's Construct, as IGameRestart and
    // IWaveEnd. Its own Construct comes near the end, so the receivers can be given it but cannot
    // yet count on its state.
    hudComponents.GameStatesHandler = _gameStateHandlerPresenter.Get();
    hudComponents.WeaponHandler = &_playerPresenter->WeaponHandler();
    hudComponents.ShopEventHandler = _walletPresenter.Get();
    // Null when the base has no such spawner; otherwise the spawner's own Construct follows only
    // after the HUD's.
    hudComponents.AllySpawner = _alliesSpawnerPresenter.Get();
    hudComponents.GameState = _gameStateHandlerPresenter.Get();
    hudComponents.WuiPresenter = _wuiPresenter.Get();
    hudComponents.ShopEntities = _baseSpawnerPresenter.Get();
    hudComponents.DoorEntities = _baseSpawnerPresenter.Get();
    // Returned by value, so the HUD gets the list as it stands before the player's own Construct.
    hudComponents.FireWeaponUpgrades = _playerPresenter->FireWeapons();
    hudComponents.ConfetyFX = _camerasHandler->ConfetyFX();
    hudComponents.UnlockableFloorViews = baseComponents.UnlockableFloorsView;
    if (_notification) {
        _notification->Construct(_gameMode);
        hudComponents.Notification = _notification.Get();
    }
    hudComponents.PopupMenu = _wuiPresenter->PopupMenu().Get();
    hudComponents.UpgradeFX = _upgradeFX;
    _hudPresenter->Construct(hudComponents);

    const auto bar = _factory.Create(HealthsBarType::PlayerHP).As<Bar>();
    bar->Object().SetParent(_barsContainer);
    // Runs after the HUD's Construct and takes the weapon buttons from it; the bar is created just
    // above because it is passed by reference.
    _playerPresenter->Construct(_gameData, *_inputRoot, *_gameStateHandlerPresenter, *_gameStateHandlerPresenter, *bar,
                                &_hudPresenter->GetWeaponButtonsHandler(), _factory);

    // A base without recruits' places has no spawner of them.
    if (_alliesSpawnerPresenter) {
        _alliesSpawnerPresenter->Construct(_gameData, _alliesContainer, _factory, _hudPresenter->Shop(),
                                           _basePresenter->ShopCollisionHandler());
    }
    _walletPresenter->Construct(*_gameData.WalletData, _hudPresenter->GetWalletView());
    _coinsSpawnerPresenter->Construct(_camera, _propsContainer, _hudPresenter->CoinIconPosition(), _factory,
                                      *_walletPresenter, _gameMode);

    EnemySpawnerComponents enemyComponents;
    enemyComponents.Data = &*_gameData.ProgressData;
    enemyComponents.EnemiesContainer = _enemiesContainer;
    enemyComponents.BarsContainer = _barsContainer;
    enemyComponents.BossBarPosition = _hudPresenter->BossHPBarPosition();
    enemyComponents.Factory = &_factory;
    enemyComponents.CoinsSpawner = _coinsSpawnerPresenter.Get();
    enemyComponents.BasePresenter = _basePresenter.Get();
    enemyComponents.AtentionArrow = &_hudPresenter->GetAtentionArrow();
    enemyComponents.CamerasHandler = _camerasHandler.Get();
    _enemySpawnerPresenter->Construct(enemyComponents);

    // Event behaviour is on for FreeROZov alone. BrenkoWars, though it has its own record, gets
    // ropes that do not sort enemies by variation.
    if (_ropeHandler) _ropeHandler->Construct(_gameMode == GameMode::FreeROZov);

    GameStateComponents stateComponents;
    stateComponents.Raid = _raid.Get();
    stateComponents.Data = &_gameData;
    stateComponents.GameMode = _gameMode;
    stateComponents.SkyHandler = _natureEnvironmentHandler.Get();
    stateComponents.RopeHandler = _ropeHandler.Get();
    stateComponents.EnemySpawner = _enemySpawnerPresenter.Get();
    stateComponents.CoinsSpawner = _coinsSpawnerPresenter.Get();
    stateComponents.HudGameStates = &_hudPresenter->GameStates();
    stateComponents.GameRestartHUD = &_hudPresenter->GameRestart();
    stateComponents.BasePresenter = _basePresenter.Get();
    stateComponents.LoadNextBaseWindow = &_hudPresenter->LoadNextBase();
    stateComponents.CollisionHandler = &_basePresenter->ShopCollisionHandler();
    stateComponents.AnalyticService = &master.AnalyticService();
    // Captures this, so the handler must not call it after this object is gone. It saves at once,
    // without waiting for the coroutine.
    stateComponents.SaveRecord = [this] { Save(); };
    if (_eventRewardPresenter) stateComponents.EventRewardHandler = &_eventRewardPresenter->EventRewardHandler();
    // By now the ropes, the enemy and coin spawners and the HUD that it receives have been
    // constructed.
    _gameStateHandlerPresenter->Construct(stateComponents);

    _camerasHandler->Construct(_playerPresenter->Object());
    _exitZoneSpot->Construct(&_hudPresenter->LoadNextBase(), &_hudPresenter->EventWindowDisplay(), _gameMode,
                             &master.EventRewardHandler());
    _natureEnvironmentHandler->Construct(_gameMode);
    if (_eventRewardPresenter) {
        _eventRewardPresenter->Construct(master, _hudPresenter->HintDisabler(), &_hudPresenter->EventWindowDisplay());
    }
}

void CompositeRoot::OnPlayerSpawned(PlayerPresenter& player) { _playerPresenter = player; }

void CompositeRoot::OnBaseSpawned(BasePresenter& base, IAllySpawner* allySpawner, IEnemySpawner* enemySpawner,
                                  IRopeHandler* ropeHandler) {
    _basePresenter = base;
    // The cast from interface to concrete type gives null both for a null argument and for an
    // object of another type. Recruits and ropes are tested for null before their Construct; the
    // enemy spawner is not, so the base has to bring one.
    _alliesSpawnerPresenter = dynamic_cast<AlliesSpawnerPresenter*>(allySpawner);
    _enemySpawnerPresenter = dynamic_cast<EnemySpawnerPresenter*>(enemySpawner);
    _ropeHandler = dynamic_cast<RopeHandler*>(ropeHandler);
}
}  // namespace tarvelo::grimhold
