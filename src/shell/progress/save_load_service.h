#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/ref.h"
#include "shell/progress/game_data.h"
#include "shell/progress/settings_data.h"

namespace tarvelo::shell {

class SaveLoadSerializer;

/// Owns the progress and the settings, and their two files in the data directory.
/// A file that is missing or cannot be read is replaced by a fresh one; one that exists is set aside first.
class SaveLoadService : public engine::Tracked {
public:
    shell::GameData GameData;
    shell::SettingsData SettingsData;

    /// Reads both files.
    SaveLoadService();
    ~SaveLoadService() override;

    void SaveProgress();
    void SaveSettings();

    /// Both take the place of the record in memory.
    void LoadGame();
    void LoadSettings();

    /// Both save the fresh record at once.
    void ResetProgress();
    void ResetSettings();

private:
    static constexpr const char* _progressPartPath = "Progress.gd";
    static constexpr const char* _settingsPartPath = "Setting.gd";

    std::unique_ptr<SaveLoadSerializer> _saveLoadSerializer;
    std::filesystem::path _progressPath;
    std::filesystem::path _settingsPath;
};

}  // namespace tarvelo::shell
