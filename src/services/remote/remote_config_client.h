#pragma once

#include <functional>
#include <map>
#include <string>

namespace tarvelo::services {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { Success, Failure };

/// The outside service that holds the remote values. It answers on a later frame.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetDefaults(std::map<std::string, double> defaults, std::function<void()> onSet) = 0;

    /// Never from a cache. What is fetched counts once it is activated.
    virtual void Fetch(std::function<void(FetchStatus)> onFinished) = 0;
    virtual void Activate() = 0;

    /// The activated value, or else the default. Throws when that is no number.
    virtual double Value(const std::string& key) const = 0;
};

}  // namespace tarvelo::services
