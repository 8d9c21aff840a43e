/*
 * Reports the active scene's name when the application quits.
 */
#include "services/analytics/scene_app_exit_analytic_service.h"

#include "engine/content/scene_manager.h"
#include "services/analytics/analytic_service.h"

namespace tarvelo::services {

using namespace engine;

void SceneAppExitAnalyticService::Construct(AnalyticService& analytics) { _analyticService = analytics; }

void SceneAppExitAnalyticService::OnApplicationQuit() {
    // The game may quit before Construct has supplied the service, and then there is nothing to
    // report to.
    if (_analyticService) _analyticService->SendSceneAppExitEvent(Scenes().ActiveName());
}

}  // namespace tarvelo::services
