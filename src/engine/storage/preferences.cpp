#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace tarvelo::engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        if (std::filesystem::exists(_file)) _values = nlohmann::json::parse(ReadFile(_file)).get<decltype(_values)>();
    } catch (const std::exception&) {
        LogWarning("Failed to load preferences!");
        SetAsideUnreadable(_file);
    }
}

std::string PreferenceStore::GetString(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string();
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
    Write();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) Write();
}

void PreferenceStore::Write() const {
    try {
        ReplaceFile(_file, nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception&) {
        LogError("Failed to save preferences!");
    }
}

}  // namespace tarvelo::engine
