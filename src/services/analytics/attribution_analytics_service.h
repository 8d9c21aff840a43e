#pragma once

#include "engine/core/component.h"

namespace tarvelo::services {

class IAttributionClient;

/// The channel to the install-attribution service. It connects anew at every scene load and after every pause.
class AttributionAnalyticsService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize();

    /// Only every tenth level up to the sixtieth is reported.
    void PellixLevelEndEvent(int level);

    void SetConnectOnSceneLoaded();
    void Connect();

private:
    void OnApplicationPause(bool isPaused) override;

    engine::Ref<IAttributionClient> _client;
};

}  // namespace tarvelo::services
