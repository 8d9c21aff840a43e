#include "shell/boot/composite_master.h"

#include "engine/content/fields.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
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
}

void CompositeMaster::OnStart() { StartCoroutine(StartUp()); }

void CompositeMaster::OnApplicationQuit() { _coinsAnimator.PayAll(); }

Routine CompositeMaster::StartUp() {
    if (!instance) instance = this;
    Objects().KeepAcrossScenes(Object());
    Objects().KeepAcrossScenes(_commonCanvas->Object());

    ConstructServices();
    Initialize();
    _introAudio->Construct(*_globalAudioService);
    _introAudio->PlayIntro();

    co_await NextFrame();
    _bootSceneLoader->LoadMainMenu();
}

void CompositeMaster::ConstructServices() {
    _sceneLoader = Instantiate(_sceneLoaderTemplate, Object());
    _sceneLoaderView = Instantiate(_sceneLoaderViewTemplate, Object());
    _saveLoadService = std::make_unique<shell::SaveLoadService>();
    _sessionProgressService = std::make_unique<shell::SessionProgressService>(*_saveLoadService);
    _appSettingsService = std::make_unique<shell::AppSettingsService>();
    _coinsAnimator.Initialize(*this);
    _coinsService = std::make_unique<shell::CoinsService>(*_sessionProgressService, _coinsAnimator);
    _settingsService = std::make_unique<GameSettingsService>(*_sessionProgressService);
    _timeService = std::make_unique<shell::TimeService>();
    _sceneLoader->Construct(*_sceneLoaderView);
}

void CompositeMaster::Initialize() {
    _appSettingsService->ApplySetting();
    _settingsService->Initialize();
    _coinsService->Initialize();
    _globalAudioService->ProvideSettings(*_settingsService);
    _globalAudioService->Initialize();
    _sceneLoaderView->Deactivate();
}

}  // namespace tarvelo::shell
