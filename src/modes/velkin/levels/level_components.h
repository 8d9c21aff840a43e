#pragma once

#include "engine/core/ref.h"

namespace tarvelo::services {
class IEventRewardHandler;
}

namespace tarvelo::shell {
class CompositeMaster;
class SessionProgressService;
}  // namespace tarvelo::shell

namespace tarvelo::velkin {

class IBar;
class IBulletClipView;
class IPanelsHandler;
class IPlayerCameraHandler;
class ILevelInfo;
class IPlayerMovement;
class IStateChanger;

/// What the root hands down to the level it builds.
struct LevelComponents {
    engine::Ref<IBar> Bar;
    engine::Ref<IPanelsHandler> PanelsHandler;
    engine::Ref<IBulletClipView> BulletClipView;
    engine::Ref<IPlayerCameraHandler> PlayerCameraHandler;
    services::IEventRewardHandler* EventRewardHandler = nullptr;
    shell::SessionProgressService* SessionProgressService = nullptr;
};

/// What the root hands to the HUD, once the level is built.
struct HUDComponents {
    engine::Ref<ILevelInfo> LevelInfo;
    engine::Ref<IStateChanger> StateChanger;
    engine::Ref<IPlayerMovement> PlayerMovement;
    engine::Ref<shell::CompositeMaster> CompositeMaster;
};

}  // namespace tarvelo::velkin
