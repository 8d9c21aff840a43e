#pragma once

#include "engine/core/component.h"
#include "services/remote/remote_config_client.h"
#include "services/remote/remote_float_type.h"

namespace tarvelo::services {

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    /// Always finite and within the range of an `int`. What cannot be read logs an error and is 42.
    virtual float GetFloat(RemoteFloatType type) const = 0;

    /// After every successful fetch.
    virtual engine::Event<>& Fetched() = 0;
};

/// Knows the key and the default of every remote number, and fetches them all every two seconds of game time.
class RemoteConfigService : public engine::Component, public IRemoteConfigService {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize();

    float GetFloat(RemoteFloatType type) const override;
    engine::Event<>& Fetched() override { return _fetched; }

    /// The defaults are registered and fetching has begun.
    bool IsInitialized() const { return _isInitialized; }

    /// The start-up need wait no longer: a fetch has succeeded, or two have failed.
    bool CanPass() const { return _canPass; }

    /// The service cannot run on this device, so neither of the above will ever be true.
    bool IsUnavailable() const { return _isUnavailable; }

    void FetchDataAsync();

private:
    void OnDependenciesChecked(DependencyStatus status);
    void StartFetching();
    void OnFetchFinished(FetchStatus status);
    float Read(RemoteFloatType type) const;

    engine::Ref<IRemoteConfigClient> _client;
    int _currentFetchInterval = 2;  // seconds of game time

    engine::Event<> _fetched;
    int _atemptsCount = 0;
    bool _isInitialized = false;
    bool _canPass = false;
    bool _isUnavailable = false;
};

}  // namespace tarvelo::services
