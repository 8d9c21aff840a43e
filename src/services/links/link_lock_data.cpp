/*
 * Decides whether a link is still locked and describes what opens it. A timer lock is open once
 * its type is in the session's set of unlocked types, while the lock time is asked of the remote
 * configuration on each call.
 */
#include "services/links/link_lock_data.h"

#include "engine/content/fields.h"
#include "services/remote/remote_config_service.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void LinkLockData::Describe(Fields& fields) {
    fields.Required("lockType", _lockType);
    fields.Required("sprite", _sprite);
    fields.Optional("hasLockScene", _hasLockScene);
    fields.Optional("lockScene", _lockScene);
    fields.Optional("unlockedScene", _unlockedScene);
}

void LinkLockData::Construct(SessionProgressService& progress, RemoteConfigService& remoteConfig) {
    _sessionProgressService = progress;
    _remoteConfigService = remoteConfig;
}

float LinkLockData::LockTime() const { return _remoteConfigService->GetFloat(RemoteFloatType::LinkLockTime); }

bool TimerLockData::GetLockPanelState() const { return !_sessionProgressService->LinkLockSet().contains(LockType()); }

// A lock scene named Menu and a time of 60 give "Play Menu", a line break and "for 60 seconds".
std::string TimerLockData::GetLockDescription() const {
    return fmt::format("Play {} \n for {} seconds", EnumName(LockScene()), LockTime());
}

void TimerLockData::Unlock() {
    std::set<LinkLockType>& unlocked = _sessionProgressService->LinkLockSet();
    // The insert changes the set behind the reference in place; the setter runs just for a type
    // that was not in it yet.
    if (unlocked.insert(LockType()).second) _sessionProgressService->SetLinkLockSet(unlocked);
}

void LinkLockDatas::Describe(Fields& fields) { fields.Required("datas", Datas); }

}  // namespace tarvelo::services
