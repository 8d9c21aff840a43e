/*
 * Keeps the live progress and settings records in step with their files. Construction loads both,
 * and a failed load sets the file aside, then resets the record and saves it.
 */
#include "shell/progress/save_load_service.h"

#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "shell/app_config.h"
#include "shell/progress/save_load_serializer.h"

namespace tarvelo::shell {

using namespace engine;

// A key or IV of the wrong length makes the serializer throw here, before either file is read or
// replaced.
SaveLoadService::SaveLoadService()
    : _saveLoadSerializer(std::make_unique<SaveLoadSerializer>(AppConfig::Get().SaveKey, AppConfig::Get().SaveIV)),
      _progressPath(App().DataDirectory() / _progressPartPath),
      _settingsPath(App().DataDirectory() / _settingsPartPath) {
    LoadGame();
    LoadSettings();
}

SaveLoadService::~SaveLoadService() = default;

void SaveLoadService::SaveProgress() { _saveLoadSerializer->Save(GameData, _progressPath); }

void SaveLoadService::SaveSettings() { _saveLoadSerializer->Save(SettingsData, _settingsPath); }

void SaveLoadService::LoadGame() {
    if (const auto loaded = _saveLoadSerializer->Load<shell::GameData>(_progressPath)) {
        GameData = *loaded;
    } else {
        // Has to come before the reset, which saves to the same path and would overwrite the
        // unreadable file.
        SetAsideUnreadable(_progressPath);
        ResetProgress();
    }
}

void SaveLoadService::LoadSettings() {
    if (const auto loaded = _saveLoadSerializer->Load<shell::SettingsData>(_settingsPath)) {
        SettingsData = *loaded;
    } else {
        SetAsideUnreadable(_settingsPath);
        ResetSettings();
    }
}

void SaveLoadService::ResetProgress() {
    GameData = {};
    SaveProgress();
}

void SaveLoadService::ResetSettings() {
    SettingsData = {};
    SaveSettings();
}

}  // namespace tarvelo::shell
