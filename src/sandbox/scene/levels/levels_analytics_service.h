#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class SessionProgressService;
}  // namespace tarvelo::shell

namespace tarvelo::services {
class AnalyticService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

/// Free play has no levels, so each stretch of it is counted and reported as one. The review prompt goes by that count.
class LevelsAnalyticsService : public engine::Component {
public:
    void Construct(shell::SessionProgressService& progress, services::AnalyticService& analytics);

private:
    void SendLevelToAnalytics() const;

    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    engine::Ref<services::AnalyticService> _analyticService;
};

}  // namespace tarvelo::sandbox
