#pragma once

#include "engine/core/component.h"

namespace tarvelo::services {

class AnalyticService;

/// Reports the scene in which the game was closed.
class SceneAppExitAnalyticService : public engine::Component {
public:
    void Construct(AnalyticService& analytics);

private:
    void OnApplicationQuit() override;

    engine::Ref<AnalyticService> _analyticService;
};

}  // namespace tarvelo::services
