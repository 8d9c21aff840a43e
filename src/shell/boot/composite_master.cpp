/*
 * Starts the game in the boot scene and wires its shared services together. OnStart runs StartUp,
 * which first creates the services, then passes them to each other, then initializes them, and at
 * last waits for the remote config before it opens the menu. The three steps must keep this order:
 * ConstructLiveServices dereferences what ConstructServices has made, and Initialize works on
 * objects that both have connected. The file-level reference to the master is how other code
 * reaches them.
 */
#include "shell/boot/composite_master.h"

#include "engine/content/fields.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "services/ads/ads_service.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/scene_app_exit_analytic_service.h"
#include "services/links/link_service.h"
#include "services/remote/remote_config_service.h"
#include "services/shop/shop_presenter.h"
#include "services/store/rate_us_service.h"
#include "services/store/update_notify_window.h"
#include "shell/boot/boot_scene_loader.h"
#include "shell/coins/coins_service.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/scene_loader_view.h"
#include "shell/settings/app_settings_service.h"
#include "shell/settings/game_settings_service.h"
#include "shell/settings/time_service.h"
#include "shell/sound/global_audio.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

Ref<CompositeMaster> instance;

}  // namespace

CompositeMaster::CompositeMaster() = default;

CompositeMaster::~CompositeMaster() = default;

Ref<CompositeMaster> CompositeMaster::Instance() { return instance; }

Ref<CompositeMaster> CompositeMaster::InstanceOrBoot() {
    if (!instance) Scenes().Load(BootSceneIndex);
    return instance;
}

void CompositeMaster::Describe(Fields& fields) {
    fields.Required("bootSceneLoader", _bootSceneLoader);
    fields.Required("sceneLoaderTemplate", _sceneLoaderTemplate);
    fields.Required("sceneLoaderViewTemplate", _sceneLoaderViewTemplate);
    fields.Required("commonCanvas", _commonCanvas);
    fields.Required("globalAudioService", _globalAudioService);
    fields.Required("introAudio", _introAudio);
    fields.Required("coinsAnimator", _coinsAnimator);

    fields.Required("adsService", _adsService);
    fields.Required("analyticService", _analyticService);
    fields.Required("sceneAppExitAnalyticService", _sceneAppExitAnalyticService);
    fields.Required("remoteConfigService", _remoteConfigService);
    fields.Required("linkService", _linkService);
    fields.Required("rateUsService", _rateUsService);
    fields.Required("updateNotifyWindow", _updateNotifyWindow);
    fields.Required("shopPresenter", _shopPresenter);
    fields.Required("purchaseLoadingScreen", _purchaseLoadingScreen);
    fields.Required("purchaseHandler", _purchaseHandler);
    fields.Required("eventGUIDHolder", _eventGUIDHolder);
}

// Defined here because turning the presenter into its base type needs the full class, which the
// header only declares.
services::IShopDisplay& CompositeMaster::ShopDisplay() const { return *_shopPresenter; }

void CompositeMaster::OnStart() { StartCoroutine(StartUp()); }

// Coins still flying are not in the balance yet. Paying them now sends each outstanding reward
// through CoinsService, which saves it before the game closes.
void CompositeMaster::OnApplicationQuit() { _coinsAnimator.PayAll(); }

Routine CompositeMaster::StartUp() {
    if (!instance) instance = this;
    Objects().KeepAcrossScenes(Object());
    // The canvas is an object of its own and has to be kept separately from the master's.
    Objects().KeepAcrossScenes(_commonCanvas->Object());

    ConstructServices();
    ConstructLiveServices();
    Initialize();
    // Comes after Initialize, so the audio service already has its settings when the intro plays.
    _introAudio->Construct(*_globalAudioService);
    _introAudio->PlayIntro();

    while (!_remoteConfigService->CanPass() && !_remoteConfigService->IsUnavailable()) co_await NextFrame();
    // Reached once the remote config can pass or is known to be unavailable, so a failed fetch
    // that is reported as unavailable does not hold the player in the boot scene.
    _bootSceneLoader->LoadMainMenu();
}

// Goes from the bottom up, because the constructors take references: progress needs the save
// service, while coins and settings need progress.
void CompositeMaster::ConstructServices() {
    _sceneLoader = Instantiate(_sceneLoaderTemplate, Object());
    _sceneLoaderView = Instantiate(_sceneLoaderViewTemplate, Object());
    _saveLoadService = std::make_unique<shell::SaveLoadService>();
    _sessionProgressService = std::make_unique<shell::SessionProgressService>(*_saveLoadService);
    _appSettingsService = std::make_unique<shell::AppSettingsService>();
    // The master itself hosts the coin routines, so a reward is still settled when the scene that
    // showed it is gone.
    _coinsAnimator.Initialize(*this);
    _coinsService = std::make_unique<shell::CoinsService>(*_sessionProgressService, _coinsAnimator);
    _settingsService = std::make_unique<GameSettingsService>(*_sessionProgressService);
    _timeService = std::make_unique<shell::TimeService>();
    _sceneLoader->Construct(*_sceneLoaderView);
}

void CompositeMaster::ConstructLiveServices() {
    _adsService->Construct(*_analyticService, *_sceneLoader);
    _sceneAppExitAnalyticService->Construct(*_analyticService);
    _linkService->Construct(*_sessionProgressService, *_remoteConfigService, *_sceneLoader);
    _rateUsService->Construct(*_sessionProgressService);
    _updateNotifyWindow->Construct(*_remoteConfigService, *this);
    _purchaseLoadingScreen.Construct(*this);
    // Uses the loading screen constructed just above; the GUID holder below in turn takes this
    // handler.
    _purchaseHandler.Construct(*_adsService, *_analyticService, _purchaseLoadingScreen);
    _eventGUIDHolder.Construct(*_sessionProgressService, _purchaseHandler);
}

// Values come before their users: saved settings are loaded before audio receives them, and audio
// has them before it is initialized itself.
void CompositeMaster::Initialize() {
    _appSettingsService->ApplySetting();
    _settingsService->Initialize();
    _coinsService->Initialize();
    _globalAudioService->ProvideSettings(*_settingsService);
    _globalAudioService->Initialize();
    _analyticService->Initialize();
    _adsService->Initialize();
    _remoteConfigService->Initialize();
    _linkService->Initialize();
    _sceneLoaderView->Deactivate();
    // Created this late because it is built on the progress service and the GUID holder, which are
    // both ready by now. Until this line EventRewardHandler() has nothing to return.
    _eventRewardHandler = std::make_unique<services::EventRewardHandler>(*_sessionProgressService, _eventGUIDHolder);
    _shopPresenter->Construct(*_coinsService, _eventGUIDHolder);
}

}  // namespace tarvelo::shell
