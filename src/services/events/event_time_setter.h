#pragma once

#include "engine/core/component.h"
#include "services/events/ingame_event_config.h"
#include "services/remote/remote_config_service.h"

namespace tarvelo::services {

/// Looks up how long a new offer stays locked.
class EventTimeSetter : public engine::Component {
public:
    void Construct(const RemoteConfigService& remoteConfig, const IngameEventConfig& config) {
        _time = remoteConfig.GetFloat(config.RemoteFloatType);
    }

    /// In seconds.
    float Time() const { return _time; }

private:
    float _time = 0;
};

}  // namespace tarvelo::services
