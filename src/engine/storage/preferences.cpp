/*
 * Keeps the preferences in `_values` and mirrors them to a JSON object of texts. Reads look only
 * at the map; changes go to the map first and then through `Write`, which saves the whole of it.
 * Numbers are stored as texts too, so `GetFloat` and `SetFloat` are conversions on top.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace tarvelo::engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        // A missing file is no failure. `_values` is assigned only after all of the file has
        // parsed and converted, so a throw leaves it empty.
        if (std::filesystem::exists(_file)) _values = nlohmann::json::parse(ReadFile(_file)).get<decltype(_values)>();
    } catch (const std::exception&) {
        LogWarning("Failed to load preferences!");
        // Without this the next `Write` would replace the file and lose what was in it.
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
        // `replace` puts a substitute character for invalid UTF-8; the default handler would
        // throw, and one bad text would keep every preference from being saved.
        ReplaceFile(_file, nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception&) {
        LogError("Failed to save preferences!");
    }
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    const std::string& text = found->second;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that does not fit, so `1.5x` is caught by `end`,
    // and `inf` or `nan`, which do parse, by `isfinite`.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void PreferenceStore::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }

}  // namespace tarvelo::engine
