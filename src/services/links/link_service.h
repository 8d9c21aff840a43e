#pragma once

#include <map>
#include <memory>

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "services/links/link_lock_data.h"

namespace tarvelo::shell {
class SceneLoader;
}

namespace tarvelo::services {

class LinkLockWindow;
class LinkUnlockedWindow;

/// Keeps library items locked until the player has spent a while in another scene.
/// Any load through the scene loader before the time is up starts that over.
class LinkService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(shell::SessionProgressService& progress, RemoteConfigService& remoteConfig,
                   shell::SceneLoader& sceneLoader);
    void Initialize();

    /// True while an item of that type is locked. A type without a lock never is.
    bool GetLockPanelState(shell::LinkLockType type) const;

    /// Tells the player how to lift that lock, and offers to go there.
    void LockPanelPush(shell::LinkLockType type);

private:
    void StartCountdown(LinkLockData& data);

    engine::Ref<LinkLockWindow> _lockWindow;
    engine::Ref<LinkUnlockedWindow> _unlockedWindow;
    engine::Config<LinkLockDatas> _linkLockDatas;

    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    engine::Ref<RemoteConfigService> _remoteConfigService;
    engine::Ref<shell::SceneLoader> _sceneLoader;
    std::map<shell::LinkLockType, std::unique_ptr<LinkLockData>> _datas;
};

}  // namespace tarvelo::services
