/*
 * Declares one method for each kind of event, so that callers pass plain values and need not know
 * the names they are filed under.
 */
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "services/analytics/analytics_clients.h"

namespace tarvelo::services {

// References are all this header needs of these two, so the mediation header is included in the
// source file alone.
class IMediationManager;
struct AdImpression;

/// The channel to the event-analytics service: the name of every event and of its parameters.
class EventAnalyticsService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void MenuVariantEvent(std::string_view variant);
    void PellixLevelEndEvent(int level);
    void SandboxLevelEndEvent(int level);
    void AshvalezLevelEndEvent(int level);
    void EventBought(std::string_view eventName);
    void EventOpened(std::string_view eventName);
    void AdsLinkOpenEvent(std::string_view linkName);
    void SceneAppExitEvent(std::string_view sceneName);
    void AdOpened(const AdImpression& impression, const IMediationManager& manager);

    // The other methods end here; it passes name and parameters on unchanged.
    void SendGameEvent(const std::string& name, const std::vector<EventParameter>& parameters);

private:
    engine::Ref<IEventAnalyticsClient> _client;
};

}  // namespace tarvelo::services
