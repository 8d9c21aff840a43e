/*
 * Merges the calls of three analytics interfaces into one file, where the channel tells them
 * apart: events, metrics or attribution. Each public method shapes its parameters and leaves the
 * output to `Write`.
 */
#include "services/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"

namespace tarvelo::services {

using namespace engine;

using Json = nlohmann::ordered_json;

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    Json values = Json::object();
    // A repeated name keeps only its last value.
    for (const EventParameter& parameter : parameters) values[parameter.Name] = parameter.Value;
    Write("events", name, values);
}

void LocalAnalytics::ReportEvent(const std::string& name, const std::map<std::string, double>& parameters) {
    Write("metrics", name, parameters);
}

void LocalAnalytics::Connect(const std::string& /*sdkKey*/) { TrackEvent("connect"); }
void LocalAnalytics::TrackEvent(const std::string& name) { Write("attribution", name, Json::object()); }

void LocalAnalytics::OnCreate() {
    // Taking an error code keeps a failure from throwing; the stream then fails to open and
    // ignores later writes.
    std::error_code ignored;
    std::filesystem::create_directories(App().DataDirectory(), ignored);
    _file.open(App().DataDirectory() / FileName);
}

void LocalAnalytics::Write(const std::string& channel, const std::string& name, const Json& parameters) {
    // A list of pairs that each begin with a string becomes a JSON object. The flush gets each
    // line out even if the game crashes later.
    _file << Json{{"channel", channel}, {"name", name}, {"parameters", parameters}} << '\n' << std::flush;
}

}  // namespace tarvelo::services
