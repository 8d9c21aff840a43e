#pragma once

#include "shell/screens/animated_screen.h"

namespace tarvelo::shell {

class CustomToggle;
class GameSettingsService;

/// The window with the music, sound and vibration switches. While it is open, A flips the music and S the sound.
class SettingsScreen : public AnimatedScreen {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(GameSettingsService& settings);
    void Initialize() override;
    void Activate() override;
    void SwitchMusic(bool isOn);
    void SwitchSounds(bool isOn);
    void SwitchVibration(bool isOn);
    void OnCloseButtonPressed() { Deactivate(); }

private:
    void OnUpdate() override;

    void ShowSettingsOnce();

    engine::Ref<CustomToggle> _music;
    engine::Ref<CustomToggle> _sound;
    engine::Ref<CustomToggle> _vibration;
    engine::Ref<GameSettingsService> _gameSettingsService;
    bool _isInitialized = false;
};

}  // namespace tarvelo::shell
