#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::engine {

/// Texts by key that outlast the run, in one JSON file. Every change is written at once;
/// when that fails an error is logged, and the value still holds for this run.
class PreferenceStore {
public:
    /// A file that cannot be read is set aside, and the store starts empty.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    /// Empty for a key that is not stored.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    /// Empty for a key that is not stored, or whose text is not a number.
    std::optional<float> GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value);

private:
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

PreferenceStore& Preferences();

}  // namespace tarvelo::engine
