/*
 * Keeps three sets of values: the defaults, the last ones fetched and the active ones. A fetch
 * reads the file into `_fetched`, `Activate` copies that to `_active`, and `Value` looks there
 * before it turns to the defaults. Answers are posted, so callers get them after their own call
 * has returned.
 */
#include "services/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/storage/files.h"

namespace tarvelo::services {

using namespace engine;

void LocalRemoteConfig::Describe(Fields& fields) { fields.Optional("dependencyStatus", _dependencyStatus); }

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    App().Post(*this, [this, answer = std::move(onChecked)] { answer(_dependencyStatus); });
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, double> defaults, std::function<void()> onSet) {
    _defaults = std::move(defaults);
    App().Post(*this, std::move(onSet));
}

void LocalRemoteConfig::Fetch(std::function<void(FetchStatus)> onFinished) {
    App().Post(*this, [this, answer = std::move(onFinished)] { answer(FetchNow()); });
}

double LocalRemoteConfig::Value(const std::string& key) const {
    const auto found = _active.find(key);
    // The key must be among the defaults, as `at` throws for an unknown one.
    if (found == _active.end()) return _defaults.at(key);
    if (!found->second) throw std::runtime_error("it is not a number");
    return *found->second;
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadValues() {
    const std::filesystem::path file = App().DataDirectory() / FileName;
    // This still counts as a success, so activating it brings all the defaults back.
    if (!std::filesystem::exists(file)) return {};

    const auto document = nlohmann::json::parse(ReadFile(file));
    if (!document.is_object()) throw std::runtime_error("expected an object");

    Values values;
    for (const auto& [key, value] : document.items()) {
        // A non-number is kept as an empty entry so that `Value` can tell it from a missing key:
        // "30" in quotes throws there, while no entry gives the default.
        values[key] = value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
    }
    return values;
}

FetchStatus LocalRemoteConfig::FetchNow() {
    try {
        // A throw leaves `_fetched` untouched, so the last good values survive a failed fetch.
        _fetched = ReadValues();
        return FetchStatus::Success;
    } catch (const std::exception& failure) {
        // Only the first failure is logged, since fetches repeat and would fill the log.
        if (!std::exchange(_hasWarned, true)) LogWarning("Cannot read {}: {}", FileName, failure.what());
        return FetchStatus::Failure;
    }
}

}  // namespace tarvelo::services
