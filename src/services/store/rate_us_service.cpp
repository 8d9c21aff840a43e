/*
 * Asks for a store review once enough sandbox levels are completed. A coroutine runs the request
 * and then the launch, checking each once a frame until it is done.
 */
#include "services/store/rate_us_service.h"

#include "engine/content/fields.h"
#include "services/store/review_manager.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::services {

using namespace engine;

void RateUsService::Describe(Fields& fields) {
    fields.Required("reviewManager", _reviewManager);
    fields.Optional("sandboxLevel", _sandboxLevel);
}

void RateUsService::Construct(shell::SessionProgressService& progress) { _sessionProgressService = progress; }

void RateUsService::RequestStoreReview() {
    // Reaching the threshold is enough: at 15, a player with 14 levels is turned away and one with
    // 15 goes on.
    if (_sessionProgressService->SandboxData().LevelsCompleted < _sandboxLevel) return;
    // Ends every coroutine of this component, so one added here later would be stopped too.
    StopAllCoroutines();
    StartCoroutine(Request());
}

Routine RateUsService::Request() {
    LogInfo("req");
    const auto request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone) co_await NextFrame();
    if (request->Error != ReviewErrorCode::NoError) {
        LogInfo("review info error: {}", EnumName(request->Error));
        // The launch is allowed only after a request without an error.
        co_return;
    }

    const auto launch = _reviewManager->LaunchReviewFlow();
    while (!launch->IsDone) co_await NextFrame();
    if (launch->Error != ReviewErrorCode::NoError) LogInfo("review launch error: {}", EnumName(launch->Error));
}

}  // namespace tarvelo::services
