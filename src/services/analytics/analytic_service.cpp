/*
 * Passes each report on to the channel or channels that take it, mostly the event channel. Pellix
 * level ends also go to the attribution channel, and the play time goes to the app metrics client
 * alone. Initialize has to be called for the play time to be reported, as it starts the endless
 * coroutine that does so.
 */
#include "services/analytics/analytic_service.h"

#include "engine/content/fields.h"
#include "services/analytics/attribution_analytics_service.h"
#include "services/analytics/event_analytics_service.h"
#include "shell/progress/event_data.h"

namespace tarvelo::services {

using namespace engine;

namespace {

/// Seconds between reports of the play time. Each holds from when that much has been played.
constexpr std::array<float, 4> ReportIntervals{1, 10, 60, 600};

float ReportIntervalAfter(float played) {
    // Starting from the front gives an interval even for 0 played, which reaches none of the
    // table's limits. The last match wins, so the table must stay in ascending order.
    float longest = ReportIntervals.front();
    for (const float interval : ReportIntervals) {
        if (played >= interval) longest = interval;
    }
    return longest;
}

}  // namespace

void AnalyticService::Describe(Fields& fields) {
    fields.Required("eventChannel", _eventChannel);
    fields.Required("attributionChannel", _attributionChannel);
    fields.Required("appMetrics", _appMetrics);
}

void AnalyticService::Initialize() {
    _attributionChannel->Initialize();
    StartCoroutine(ReportPlayTime());
}

void AnalyticService::SendMenuVariantEvent(std::string_view variant) {
    LogInfo("Menu {}", variant);
    _eventChannel->MenuVariantEvent(variant);
}

void AnalyticService::SendPellixLevelEndEvent(int level) {
    // Sent for any level; the attribution channel itself picks out the ones it reports.
    _attributionChannel->PellixLevelEndEvent(level);
    _eventChannel->PellixLevelEndEvent(level);
}

void AnalyticService::SendSandboxLevelEndEvent(int level) { _eventChannel->SandboxLevelEndEvent(level); }
void AnalyticService::SendAshvalezLevelEndEvent(int level) { _eventChannel->AshvalezLevelEndEvent(level); }

void AnalyticService::SendEventBought(shell::EventName eventName) {
    LogInfo("Bought {}", EnumName(eventName));
    // The text from EnumName becomes part of the reported data, so a change to it splits the
    // statistics of an offer.
    _eventChannel->EventBought(EnumName(eventName));
}

void AnalyticService::SendEventOpened(shell::EventName eventName) { _eventChannel->EventOpened(EnumName(eventName)); }
void AnalyticService::SendAdsLinkOpenEvent(std::string_view linkName) { _eventChannel->AdsLinkOpenEvent(linkName); }
void AnalyticService::SendSceneAppExitEvent(std::string_view sceneName) { _eventChannel->SceneAppExitEvent(sceneName); }

void AnalyticService::RegisterAdOpenedEvent(const AdImpression& impression, const IMediationManager& manager) {
    _eventChannel->AdOpened(impression, manager);
}

// Reports come at 1, 2, 3 and so on up to 10 seconds, then at 20, 30 up to 60, then at 120, 180 up
// to 600, and from there every 600. The total is the sum of the intervals waited for, not a
// measured time, and starts from 0 with each call.
Routine AnalyticService::ReportPlayTime() {
    for (float played = 0;;) {
        const float interval = ReportIntervalAfter(played);
        co_await RealSeconds(interval);
        played += interval;
        OnTimerUpdate(played);
    }
}

void AnalyticService::OnTimerUpdate(float seconds) { _appMetrics->ReportEvent("play_time ", {{"sec: ", seconds}}); }

}  // namespace tarvelo::services
