#pragma once

#include <fstream>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "services/analytics/analytics_clients.h"

namespace tarvelo::services {

/// Stands in for the three analytics services. Each report is a line of JSON in analytics.jsonl in the data directory,
/// which starts afresh with every run. Where that cannot be written the reports are dropped.
class LocalAnalytics : public engine::Component,
                       public IEventAnalyticsClient,
                       public IAppMetricsClient,
                       public IAttributionClient {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void ReportEvent(const std::string& name, const std::map<std::string, double>& parameters) override;
    void Connect(const std::string& sdkKey) override;
    void TrackEvent(const std::string& name) override;

private:
    void OnCreate() override;

    void Write(const std::string& channel, const std::string& name, const nlohmann::ordered_json& parameters);

    std::ofstream _file;
};

}  // namespace tarvelo::services
