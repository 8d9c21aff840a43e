/*
 * Turns each report into an event name with a list of text parameters and hands it to the client.
 * The methods for single events all go through SendGameEvent, and values of different types are
 * made into text by the Parameter template. AdOpened alone builds its names at run time, from the
 * short name of the mediation manager.
 */
#include "services/analytics/event_analytics_service.h"

#include "engine/content/fields.h"
#include "engine/content/scene_manager.h"
#include "services/ads/mediation.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr double ImpressionsPerMille = 1000;

template <class T>
EventParameter Parameter(std::string name, const T& value) {
    return {std::move(name), fmt::format("{}", value)};
}

}  // namespace

void EventAnalyticsService::Describe(Fields& fields) { fields.Required("client", _client); }

// The reports are filed under these exact names, stray blanks and colons included.

void EventAnalyticsService::MenuVariantEvent(std::string_view variant) {
    SendGameEvent("MainMenu", {Parameter("variant", variant)});
}

void EventAnalyticsService::PellixLevelEndEvent(int level) {
    SendGameEvent("PellixLevelEndEvent", {Parameter("PellixLevel", level)});
}

void EventAnalyticsService::SandboxLevelEndEvent(int level) {
    SendGameEvent("SandboxLevelEndEvent", {Parameter("SandboxLevel", level)});
}

void EventAnalyticsService::AshvalezLevelEndEvent(int level) {
    SendGameEvent("AshvalezDayEndEvent", {Parameter("AshvaleZLevel ", level)});
}

void EventAnalyticsService::EventBought(std::string_view eventName) {
    SendGameEvent("EventBought", {Parameter("Bought", eventName)});
}

void EventAnalyticsService::EventOpened(std::string_view eventName) {
    SendGameEvent("EventOpened", {Parameter("Opened", eventName)});
}

void EventAnalyticsService::AdsLinkOpenEvent(std::string_view linkName) {
    SendGameEvent("AdLinkClicked", {Parameter("LinkClicked: ", linkName)});
}

void EventAnalyticsService::SceneAppExitEvent(std::string_view sceneName) {
    SendGameEvent("SceneAppExitEvent", {Parameter("SceneAppExit", sceneName)});
}

void EventAnalyticsService::AdOpened(const AdImpression& impression, const IMediationManager& manager) {
    // The short name is a prefix of the event's name and of two parameters: with "abc" they are
    // "abc_impression", "abc_value" and "abc_scene". A manager with another short name therefore
    // files its impressions under other names.
    const std::string platform = manager.ShortName();
    std::vector<EventParameter> parameters{
        Parameter("ad_platform", platform),
        Parameter("ad_unit_name", manager.ManagerId()),
        Parameter("ad_format", EnumName(impression.Type)),
        Parameter("ad_source", impression.Network),
        Parameter("currency", "USD"),
    };
    // An undisclosed price is left out altogether, since a number sent in its place would be
    // counted as revenue. The accuracy is sent in either case and tells why the value is absent.
    if (impression.Accuracy != PriceAccuracy::Undisclosed) {
        parameters.push_back(Parameter(platform + "_value", impression.PricePerMille / ImpressionsPerMille));
    }
    parameters.push_back(Parameter("PriceAccuracy", EnumName(impression.Accuracy)));
    // The scene is the one active when the report is made; the impression is not asked for it.
    parameters.push_back(Parameter(platform + "_scene", Scenes().ActiveName()));
    SendGameEvent(platform + "_impression", parameters);
}

void EventAnalyticsService::SendGameEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    _client->LogEvent(name, parameters);
}

}  // namespace tarvelo::services
