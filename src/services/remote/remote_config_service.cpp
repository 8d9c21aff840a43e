/*
 * Starts up in stages, each begun by the callback of the one before: check the dependencies,
 * register the defaults, then fetch on a repeating timer. A failed check ends the chain. A
 * successful fetch is activated and announced through the event. `GetFloat` works at any stage,
 * answering from the table below until the defaults are registered and from the client afterwards.
 */
#include "services/remote/remote_config_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr float ExceptionFloatValue = 42;
constexpr int MaxFetchAttempts = 2;

constexpr float Minute = 60;
// In seconds, like the other times: a day is 86400.
constexpr float Day = 24 * 60 * Minute;

struct RemoteFloat {
    RemoteFloatType Type;
    const char* Key;
    float Default;
};

// `Read` finds a row by its type, and a type without a row ends as a logged error and the fallback
// value. The key is what the client looks up, so a changed key no longer matches its remote value.
constexpr RemoteFloat Configs[] = {
    {RemoteFloatType::InterInterval, "inter_interval", 30},
    {RemoteFloatType::SandboxInterInterval, "sandbox_inter_interval", 100},
    {RemoteFloatType::LinkLockTime, "link_lock_time", 30},
    {RemoteFloatType::PlayerHealthScale, "player_health_scale", 0},
    {RemoteFloatType::PlayerSpeedScale, "player_speed_scale", 0},
    {RemoteFloatType::FreeROZovEventTime, "free_tv_man_event_time", 30 * Minute},
    {RemoteFloatType::KillTitanEventTime, "kill_titan_event_time", 2 * Day},
    {RemoteFloatType::ArcherEventTime, "archer_event_time", Day},
    {RemoteFloatType::GravityEventTime, "gravity_event_time", Day},
    {RemoteFloatType::TankBattlesEventTime, "tank_battles_event_time", 2 * Day},
    {RemoteFloatType::ZorpPlonko, "zorp_plonko_event_time", 2 * Day},
    {RemoteFloatType::VelkinEventTime, "velkin_event_time", 2 * Day},
    {RemoteFloatType::TolvernEventTime, "tolvern_event_time", 2 * Day},
    {RemoteFloatType::MenuVariant, "menu_style", 0},
    {RemoteFloatType::BandleVersionValue, "bandle_version", 0},
    {RemoteFloatType::GORVAKEventTime, "gorvak_event_time", Day},
    {RemoteFloatType::RewardCoinsValue, "ads_reward_value", 100},
};

/// Readers turn the values into whole seconds and coins. The largest `int`s are out too: as floats they round up.
bool FitsAnInt(double value) {
    constexpr float Limit = 0x1p31F;
    // 2147483647 passes the first two tests but becomes 2147483648 as a float and fails the last.
    // NaN fails at once, as its comparisons are false. The cast comes last so that it only meets
    // values already within the limits.
    return value >= -Limit && value < Limit && static_cast<float>(value) < Limit;
}

}  // namespace

void RemoteConfigService::Describe(Fields& fields) {
    fields.Required("client", _client);
    fields.Optional("currentFetchInterval", _currentFetchInterval);
}

void RemoteConfigService::Initialize() {
    _client->CheckDependencies([self = Ref(this)](DependencyStatus status) { self->OnDependenciesChecked(status); });
}

float RemoteConfigService::GetFloat(RemoteFloatType type) const {
    // A missing row, a remote value that is no number and one out of range all arrive here as
    // exceptions, so callers need not handle them.
    try {
        return Read(type);
    } catch (const std::exception& failure) {
        LogError("Cannot read the remote value {}: {}", EnumName(type), failure.what());
        return ExceptionFloatValue;
    }
}

void RemoteConfigService::FetchDataAsync() {
    _client->Fetch([self = Ref(this)](FetchStatus status) { self->OnFetchFinished(status); });
}

void RemoteConfigService::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        // Fetching never starts after this, so `Read` keeps answering with the table's defaults.
        _isUnavailable = true;
        return LogError("Could not resolve the dependencies of remote configuration: {}", EnumName(status));
    }

    std::map<std::string, double> defaults;
    for (const RemoteFloat& config : Configs) defaults[config.Key] = config.Default;
    _client->SetDefaults(std::move(defaults), [self = Ref(this)] { self->StartFetching(); });
}

void RemoteConfigService::StartFetching() {
    // Set only now that the client holds the defaults, because from here on `Read` relies on it to
    // supply them.
    _isInitialized = true;
    InvokeRepeating(0, static_cast<float>(_currentFetchInterval), [this] { FetchDataAsync(); });
}

void RemoteConfigService::OnFetchFinished(FetchStatus status) {
    if (status == FetchStatus::Success) {
        // Activation comes before the event, so that listeners read the new values.
        _client->Activate();
        _canPass = true;
        _fetched();
    } else if (++_atemptsCount >= MaxFetchAttempts) {
        // The second failure lets the start-up go on without remote values. The timer keeps
        // running, so a later fetch can still bring them in.
        _canPass = true;
    }
}

float RemoteConfigService::Read(RemoteFloatType type) const {
    const auto* config = std::ranges::find(Configs, type, &RemoteFloat::Type);
    if (config == std::end(Configs)) throw std::out_of_range("it has no key");
    if (!_isInitialized) return config->Default;

    const double value = _client->Value(config->Key);
    // Checked as a double, before narrowing could hide how large the value was.
    if (!FitsAnInt(value)) throw std::out_of_range(fmt::format("{} is out of range", value));
    return static_cast<float>(value);
}

}  // namespace tarvelo::services
