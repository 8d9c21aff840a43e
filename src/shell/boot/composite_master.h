/*
 * Declares the owner and directory of the shared services. Some are components that the boot
 * scene's content names, some are plain objects held by value, and the rest are created during
 * StartUp and held by unique_ptr. Scenes reach them through accessors that return references
 * without a check, so these may be used only after StartUp has built the services. Most service
 * types are only declared here, which keeps their headers out of the files that include this one.
 */
#pragma once

#include <memory>

#include "engine/content/template.h"
#include "services/ads/purchase_loading_screen.h"
#include "services/unlocks/event_guid_holder.h"
#include "services/unlocks/event_reward_handler.h"
#include "services/unlocks/purchase_handler.h"
#include "shell/coins/coins_animator.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Canvas;
}

namespace tarvelo::services {
// A declaration is enough for a Ref member and for an accessor that returns a reference; code that
// calls the service has to include its header.
class AdsService;
class AnalyticService;
class IShopDisplay;
class LinkService;
class RateUsService;
class RemoteConfigService;
class SceneAppExitAnalyticService;
class ShopPresenter;
class UpdateNotifyWindow;
}  // namespace tarvelo::services

namespace tarvelo::shell {

class AppSettingsService;
class BootSceneLoader;
class CoinsService;
class GameSettingsService;
class GlobalAudioService;
class IntroAudioFacade;
class SaveLoadService;
class SceneLoader;
class SceneLoaderView;
class SessionProgressService;
class TimeService;

/// The one object that outlives every scene. It builds the shared services in the boot scene, opens the menu,
/// and from then on hands the services to each scene's composition root. Routines started on it survive scene loads.
class CompositeMaster : public CoroutineHost<>, public ICompositeMaster {
public:
    // Constructor and destructor are defined in the .cpp, because deleting the unique_ptr members
    // needs the complete types, which are only declared here.
    CompositeMaster();
    ~CompositeMaster() override;

    /// Empty until the boot scene has started.
    static engine::Ref<CompositeMaster> Instance();

    /// How a composition root starts. Without a master this loads the boot scene, and the root should do nothing more.
    static engine::Ref<CompositeMaster> InstanceOrBoot();

    // Fills the references and templates below, along with the members held by value that have
    // fields of their own, such as the coins animator.
    void Describe(engine::Fields& fields) override;

    // The mode lives here so that it outlasts a scene load: one scene sets it and the next one
    // reads it.
    shell::GameMode GameMode() const override { return _gameMode; }
    void SetGameMode(shell::GameMode mode) { _gameMode = mode; }

    // The return types need their namespace: inside this class the plain name SceneLoader means
    // the method, which hides the type. The same goes for the accessors below that share their
    // type's name.
    shell::SceneLoader& SceneLoader() const { return *_sceneLoader; }
    shell::SceneLoaderView& SceneLoaderView() const { return *_sceneLoaderView; }
    shell::SaveLoadService& SaveLoadService() const { return *_saveLoadService; }
    shell::SessionProgressService& SessionProgressService() const { return *_sessionProgressService; }
    shell::AppSettingsService& AppSettingsService() const { return *_appSettingsService; }
    shell::CoinsAnimator& CoinsAnimator() { return _coinsAnimator; }
    shell::CoinsService& CoinsService() const { return *_coinsService; }
    // Needs no namespace, since the method is named differently from its type.
    GameSettingsService& SettingsService() const { return *_settingsService; }
    shell::TimeService& TimeService() const { return *_timeService; }
    shell::GlobalAudioService& GlobalAudioService() const { return *_globalAudioService; }

    services::AdsService& AdsService() const { return *_adsService; }
    services::AnalyticService& AnalyticService() const { return *_analyticService; }
    services::SceneAppExitAnalyticService& SceneAppExitAnalyticService() const { return *_sceneAppExitAnalyticService; }
    services::RemoteConfigService& RemoteConfigService() const { return *_remoteConfigService; }
    services::LinkService& LinkService() const { return *_linkService; }
    services::RateUsService& RateUsService() const { return *_rateUsService; }
    services::IPurchaseHandler& PurchaseHandler() { return _purchaseHandler; }
    services::IEventGUIDHolder& EventGUIDHolder() { return _eventGUIDHolder; }
    // The last of the services to be created, near the end of Initialize, so code that runs
    // earlier in the start must not call this.
    services::EventRewardHandler& EventRewardHandler() const { return *_eventRewardHandler; }
    // The shop is handed out only as its display interface, not as the presenter.
    services::IShopDisplay& ShopDisplay() const;

private:
    void OnStart() override;
    void OnApplicationQuit() override;

    engine::Routine StartUp();
    void ConstructServices();
    void ConstructLiveServices();
    void Initialize();

    engine::Ref<BootSceneLoader> _bootSceneLoader;
    // Templates, not live objects: ConstructServices makes one instance of each under the master's
    // object, so both stay with it across scenes.
    engine::Template<shell::SceneLoader> _sceneLoaderTemplate;
    engine::Template<shell::SceneLoaderView> _sceneLoaderViewTemplate;
    engine::Ref<engine::Canvas> _commonCanvas;
    engine::Ref<shell::GlobalAudioService> _globalAudioService;
    engine::Ref<IntroAudioFacade> _introAudio;
    // Declared before the coins service, which keeps a reference to it. Members are destroyed in
    // reverse order, so the animator outlives that service.
    shell::CoinsAnimator _coinsAnimator;

    engine::Ref<services::AdsService> _adsService;
    engine::Ref<services::AnalyticService> _analyticService;
    engine::Ref<services::SceneAppExitAnalyticService> _sceneAppExitAnalyticService;
    engine::Ref<services::RemoteConfigService> _remoteConfigService;
    engine::Ref<services::LinkService> _linkService;
    engine::Ref<services::RateUsService> _rateUsService;
    engine::Ref<services::UpdateNotifyWindow> _updateNotifyWindow;
    engine::Ref<services::ShopPresenter> _shopPresenter;
    // These three are held by value, hence their full headers above. Each is passed to the one
    // after it, directly or as an interface, and the reverse order of destruction removes the user
    // before what it uses.
    services::PurchaseLoadingScreen _purchaseLoadingScreen;
    services::PurchaseHandler _purchaseHandler;
    services::EventGUIDHolder _eventGUIDHolder;

    // Empty until ConstructServices has instantiated the templates.
    engine::Ref<shell::SceneLoader> _sceneLoader;
    engine::Ref<shell::SceneLoaderView> _sceneLoaderView;
    // The order matters here too: progress refers to the save service, and coins and settings
    // refer to progress, so the save service is destroyed after them.
    std::unique_ptr<shell::SaveLoadService> _saveLoadService;
    std::unique_ptr<shell::SessionProgressService> _sessionProgressService;
    std::unique_ptr<shell::AppSettingsService> _appSettingsService;
    std::unique_ptr<shell::CoinsService> _coinsService;
    std::unique_ptr<GameSettingsService> _settingsService;
    std::unique_ptr<shell::TimeService> _timeService;
    std::unique_ptr<services::EventRewardHandler> _eventRewardHandler;
    shell::GameMode _gameMode = shell::GameMode::Default;
};

}  // namespace tarvelo::shell
