/*
 * Interfaces through which the analytics channels reach the outside services, with one parameter
 * type for named text values.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvelo::services {

struct EventParameter {
    // Both parts are text, so a number has to be formatted before it is put in.
    std::string Name;
    std::string Value;
};

// The three outside services that take reports. None of them answers.

class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

class IAppMetricsClient {
public:
    virtual ~IAppMetricsClient() = default;

    // Values are numbers here, and the map holds one value for each name.
    virtual void ReportEvent(const std::string& name, const std::map<std::string, double>& parameters) = 0;
};

class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual void Connect(const std::string& sdkKey) = 0;
    virtual void TrackEvent(const std::string& name) = 0;
};

}  // namespace tarvelo::services
