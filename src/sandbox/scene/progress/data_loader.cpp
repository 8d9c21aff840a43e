/*
 * Keeps the player's progress as JSON under one preferences key. Load accepts a stored snapshot if
 * it parses and its version matches the game's, and Save stamps the current version before
 * writing. In between, the services change the copy in memory.
 */
#include "sandbox/scene/progress/data_loader.h"

#include "engine/content/fields.h"
#include "engine/storage/preferences.h"
#include "shell/app_config.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int ComparedVersionParts = 3;

int DigitOf(char character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

/// Throws when the game's version ends before the stored one has been decided.
bool IsSameVersion(std::string_view stored, std::string_view current) {
    int dots = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '.' && ++dots == ComparedVersionParts) break;
        if (i >= current.size()) throw std::out_of_range(fmt::format("version {} is longer than {}", stored, current));
        if (DigitOf(stored[i]) != DigitOf(current[i])) return false;
    }
    return true;
}

}  // namespace

void DataLoader::DeleteSave() { Preferences().DeleteKey(KEY); }

void DataLoader::Load() {
    if (!Preferences().HasKey(KEY)) return;
    try {
        sandbox::Snapshot stored = sandbox::Snapshot::FromJson(Preferences().GetString(KEY));
        // Success leaves here; a mismatch or an exception goes on to DeleteSave, with the snapshot
        // in memory unchanged.
        if (IsSameVersion(stored.Version, shell::AppConfig::Get().Version)) return LoadData(std::move(stored));
    } catch (const std::exception& failure) {
        LogWarning(" Error. Load preview save. {}", failure.what());
    }
    DeleteSave();
}

void DataLoader::Save() {
    _snapshot.Version = shell::AppConfig::Get().Version;
    Preferences().SetString(KEY, _snapshot.ToJson());
}

void DataInterlayer::Describe(Fields& fields) { fields.Action("ClearData", &DataInterlayer::ClearData); }

}  // namespace tarvelo::sandbox
