/*
 * Joins the locks, their two windows and the scene loader into one flow. A press on a locked tile
 * shows the lock window, accepting loads the lock's scene and starts the countdown, and claiming
 * loads the scene where the item is used. `Initialize` must follow `Construct`, as it passes the
 * stored services on to each lock.
 */
#include "services/links/link_service.h"

#include "engine/content/content_library.h"
#include "services/links/link_lock_window.h"
#include "services/links/link_unlocked_window.h"
#include "services/remote/remote_config_service.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void LinkService::Describe(Fields& fields) {
    fields.Required("lockWindow", _lockWindow);
    fields.Required("unlockedWindow", _unlockedWindow);
    fields.Required("linkLockDatas", _linkLockDatas);
}

void LinkService::Construct(SessionProgressService& progress, RemoteConfigService& remoteConfig,
                            SceneLoader& sceneLoader) {
    _sessionProgressService = progress;
    _remoteConfigService = remoteConfig;
    _sceneLoader = sceneLoader;
}

void LinkService::Initialize() {
    for (const TimerLockData& designed : _linkLockDatas->Datas) {
        // A copy, so constructing and unlocking change this service's own lock and not the
        // configured one.
        auto data = std::make_unique<TimerLockData>(designed);
        data->Construct(*_sessionProgressService, *_remoteConfigService);
        _datas[designed.LockType()] = std::move(data);
    }
    _lockWindow->Deactivate();
    _unlockedWindow->Deactivate();
    // Hiding the countdown also cancels its ticks, so leaving before zero never reaches `Unlock`.
    _sceneLoader->OnLoad.Subscribe(_unlockedWindow.Get(), &LinkUnlockedWindow::Deactivate);
}

bool LinkService::GetLockPanelState(LinkLockType type) const {
    // The `contains` test comes before `at`, which throws for a missing type.
    return type != LinkLockType::Unlocked && _datas.contains(type) && _datas.at(type)->GetLockPanelState();
}

void LinkService::LockPanelPush(LinkLockType type) {
    if (!_datas.contains(type)) return;
    _lockWindow->Show(*_datas.at(type), [this, type] { StartCountdown(*_datas.at(type)); });
}

void LinkService::StartCountdown(LinkLockData& data) {
    // In this order, because the load hides the countdown.
    _sceneLoader->Load(data.LockScene());
    _unlockedWindow->Show(data, [this, scene = data.UnlockedScene()] { _sceneLoader->Load(scene); });
}

}  // namespace tarvelo::services
