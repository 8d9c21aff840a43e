/*
 * Counts and reports stretches of play on a repeating timer started by `Construct`.
 */
#include "sandbox/scene/levels/levels_analytics_service.h"

#include "services/analytics/analytic_service.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float RepeatTime = 15;

}  // namespace

void LevelsAnalyticsService::Construct(shell::SessionProgressService& progress, services::AnalyticService& analytics) {
    _sessionProgressService = progress;
    _analyticService = analytics;
    // The first report waits a full interval: they fall at 15, 30, 45 and so on.
    InvokeRepeating(RepeatTime, RepeatTime, [this] { SendLevelToAnalytics(); });
}

void LevelsAnalyticsService::SendLevelToAnalytics() const {
    // This is a copy, so the new count must be set back. A stored 4 becomes 5, and 5 is also what
    // is sent.
    shell::SandboxData data = _sessionProgressService->SandboxData();
    ++data.LevelsCompleted;
    _sessionProgressService->SetSandboxData(data);
    _analyticService->SendSandboxLevelEndEvent(data.LevelsCompleted);
}

}  // namespace tarvelo::sandbox
