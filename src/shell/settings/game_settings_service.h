#pragma once

#include "engine/core/event.h"
#include "shell/progress/settings_data.h"

namespace tarvelo::shell {

class SessionProgressService;

/// The player's music, sound and vibration switches. A switch raises its event, and is then saved.
class GameSettingsService : public engine::Tracked {
public:
    engine::Event<bool> OnMusicSet;
    engine::Event<bool> OnSoundSet;
    engine::Event<bool> OnVibrationSet;

    explicit GameSettingsService(SessionProgressService& progress) : _sessionProgressService(progress) {}

    void Initialize();

    bool MusicIsOn() const { return _settingsData.IsMusic; }
    bool SoundsAreOn() const { return _settingsData.IsSound; }
    bool VibrationIsOn() const { return _settingsData.IsVibration; }

    void SwitchMusic(bool isOn);
    void SwitchSounds(bool isOn);
    void SwitchVibration(bool isOn);
    void SaveSettings();

private:
    SessionProgressService& _sessionProgressService;
    SettingsData _settingsData;
};

}  // namespace tarvelo::shell
