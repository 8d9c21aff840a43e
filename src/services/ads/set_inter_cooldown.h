#pragma once

#include "engine/core/component.h"
#include "services/remote/remote_float_type.h"

namespace tarvelo::services {

class AdsService;
class RemoteConfigService;

/// Gives its scene an interstitial cooldown of its own, from a remote value, a moment after it is constructed.
/// Fields: `remoteFloatType`, `force` (restart a running cooldown even if that makes it longer).
class SetInterCooldown : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(AdsService& ads, RemoteConfigService& remoteConfig);

private:
    void Push();

    RemoteFloatType _remoteFloatType = RemoteFloatType::InterInterval;
    bool _force = false;
    engine::Ref<AdsService> _adsService;
    engine::Ref<RemoteConfigService> _remoteConfigService;
};

}  // namespace tarvelo::services
