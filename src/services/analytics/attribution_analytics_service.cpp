/*
 * Connects the attribution client repeatedly and sends it an event for a few chosen levels.
 * Initialize makes the first connection itself and subscribes to scene loads for the later ones.
 */
#include "services/analytics/attribution_analytics_service.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/scene_manager.h"
#include "services/analytics/analytics_clients.h"
#include "shell/app_config.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr std::array ReportedLevels{10, 20, 30, 40, 50, 60};

}  // namespace

void AttributionAnalyticsService::Describe(Fields& fields) { fields.Required("client", _client); }

void AttributionAnalyticsService::Initialize() {
    SetConnectOnSceneLoaded();
    Connect();
}

void AttributionAnalyticsService::PellixLevelEndEvent(int level) {
    // Level 20 is sent as "pellix_level_end_20", while 25 is not in the list and sends nothing.
    if (std::ranges::count(ReportedLevels, level) > 0) _client->TrackEvent(fmt::format("pellix_level_end_{}", level));
}

void AttributionAnalyticsService::OnApplicationPause(bool isPaused) {
    // The call comes both on pausing and on resuming; false means that the game is back.
    if (!isPaused) Connect();
}

void AttributionAnalyticsService::SetConnectOnSceneLoaded() {
    Scenes().Loaded.Subscribe(this, &AttributionAnalyticsService::Connect);
}

void AttributionAnalyticsService::Connect() { _client->Connect(shell::AppConfig::Get().SdkKey); }

}  // namespace tarvelo::services
