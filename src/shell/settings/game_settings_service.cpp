/*
 * Keeps a working copy of the settings, which Initialize loads and each switch changes. Listeners
 * run before the save, and already read the new value from this service.
 */
#include "shell/settings/game_settings_service.h"

#include "shell/progress/session_progress_service.h"

namespace tarvelo::shell {

void GameSettingsService::Initialize() { _settingsData = _sessionProgressService.SettingsLocalData(); }

void GameSettingsService::SwitchMusic(bool isOn) {
    _settingsData.IsMusic = isOn;
    OnMusicSet(isOn);
    SaveSettings();
}

void GameSettingsService::SwitchSounds(bool isOn) {
    _settingsData.IsSound = isOn;
    OnSoundSet(isOn);
    SaveSettings();
}

void GameSettingsService::SwitchVibration(bool isOn) {
    _settingsData.IsVibration = isOn;
    OnVibrationSet(isOn);
    SaveSettings();
}

// Writes all three values, so a switch made before Initialize would store the defaults for the
// other two.
void GameSettingsService::SaveSettings() { _sessionProgressService.SetSettingsLocalData(_settingsData); }

}  // namespace tarvelo::shell
