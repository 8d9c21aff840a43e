/*
 * Waits a fixed delay after construction, then reads a remote value and hands it to the ads
 * service as the interstitial cooldown.
 */
#include "services/ads/set_inter_cooldown.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "services/ads/ads_service.h"
#include "services/remote/remote_config_service.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr float Delay = 3;  // seconds of game time, which count towards the cooldown
constexpr float ShortestCooldown = 1;

}  // namespace

void SetInterCooldown::Describe(Fields& fields) {
    fields.Optional("remoteFloatType", _remoteFloatType);
    fields.Optional("force", _force);
}

void SetInterCooldown::Construct(AdsService& ads, RemoteConfigService& remoteConfig) {
    _adsService = ads;
    _remoteConfigService = remoteConfig;
    Invoke(Delay, [this] { Push(); });
}

// The wait is taken off the remote value, as it has already passed: 30 becomes 27. A value of 2
// would give -1 and is raised to the shortest cooldown, 1.
void SetInterCooldown::Push() {
    const float cooldown = _remoteConfigService->GetFloat(_remoteFloatType);
    _adsService->SetInterstitialCooldown(std::max(cooldown - Delay, ShortestCooldown), _force);
}

}  // namespace tarvelo::services
