#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace tarvelo::shell {
enum class EventName;
}

namespace tarvelo::services {

class AttributionAnalyticsService;
class EventAnalyticsService;
class IAppMetricsClient;
class IMediationManager;
struct AdImpression;

/// The one place where the game reports what the player does. It knows which channel takes which report.
class AnalyticService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Connects, and starts reporting the play time.
    void Initialize();

    void SendMenuVariantEvent(std::string_view variant);
    void SendPellixLevelEndEvent(int level);
    void SendSandboxLevelEndEvent(int level);
    void SendAshvalezLevelEndEvent(int level);

    /// An offer was unlocked by a video.
    void SendEventBought(shell::EventName eventName);

    /// An offer was unlocked by its countdown.
    void SendEventOpened(shell::EventName eventName);

    void SendAdsLinkOpenEvent(std::string_view linkName);
    void SendSceneAppExitEvent(std::string_view sceneName);
    void RegisterAdOpenedEvent(const AdImpression& impression, const IMediationManager& manager);

    /// Reports the total play time.
    void OnTimerUpdate(float seconds);

private:
    engine::Routine ReportPlayTime();

    engine::Ref<EventAnalyticsService> _eventChannel;
    engine::Ref<AttributionAnalyticsService> _attributionChannel;
    engine::Ref<IAppMetricsClient> _appMetrics;
};

}  // namespace tarvelo::services
