#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "shell/progress/link_lock_type.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {

class RemoteConfigService;

/// What keeps one library item locked. This base never opens.
class LinkLockData : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::SessionProgressService& progress, RemoteConfigService& remoteConfig);

    shell::LinkLockType LockType() const { return _lockType; }
    engine::Sprite Sprite() const { return _sprite; }

    /// Whether playing `LockScene` for `LockTime` seconds lifts it.
    bool HasLockScene() const { return _hasLockScene; }
    shell::LoadableScene LockScene() const { return _lockScene; }
    float LockTime() const;

    /// Where the item can be used.
    shell::LoadableScene UnlockedScene() const { return _unlockedScene; }

    /// True while the item is locked.
    virtual bool GetLockPanelState() const { return true; }
    virtual std::string GetLockDescription() const { return {}; }
    virtual void Unlock() {}

protected:
    engine::Ref<shell::SessionProgressService> _sessionProgressService;

private:
    shell::LinkLockType _lockType = shell::LinkLockType::Unlocked;
    engine::Sprite _sprite;
    bool _hasLockScene = false;
    shell::LoadableScene _lockScene = shell::LoadableScene::Menu;
    shell::LoadableScene _unlockedScene = shell::LoadableScene::Sandbox;
    engine::Ref<RemoteConfigService> _remoteConfigService;
};

/// A lock that play time lifts for good.
class TimerLockData : public LinkLockData {
public:
    bool GetLockPanelState() const override;
    std::string GetLockDescription() const override;
    void Unlock() override;
};

/// Every lock of the game, at most one of each type.
struct LinkLockDatas {
    std::vector<TimerLockData> Datas;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::services
