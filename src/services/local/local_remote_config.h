#pragma once

#include <optional>

#include "engine/core/component.h"
#include "services/remote/remote_config_client.h"

namespace tarvelo::services {

/// Stands in for a remote-configuration service with remote_config.json in the data directory: an object of numbers.
/// No file is a fetch of no values, and a malformed one a failed fetch. `dependencyStatus` says how the check ends.
class LocalRemoteConfig : public engine::Component, public IRemoteConfigClient {
public:
    static constexpr const char* FileName = "remote_config.json";

    void Describe(engine::Fields& fields) override;

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetDefaults(std::map<std::string, double> defaults, std::function<void()> onSet) override;
    void Fetch(std::function<void(FetchStatus)> onFinished) override;
    void Activate() override { _active = _fetched; }
    double Value(const std::string& key) const override;

private:
    /// Empty where the file has something other than a number.
    using Values = std::map<std::string, std::optional<double>>;

    static Values ReadValues();
    FetchStatus FetchNow();

    DependencyStatus _dependencyStatus = DependencyStatus::Available;
    std::map<std::string, double> _defaults;
    Values _fetched;
    Values _active;
    bool _hasWarned = false;
};

}  // namespace tarvelo::services
