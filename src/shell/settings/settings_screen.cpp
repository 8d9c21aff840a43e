/*
 * Connects three toggles with the settings service in both directions. A change of a toggle goes
 * to the matching switch of the service, and the service's values go into the toggles once, when
 * the window is first open. Construct has to come before the first Activate, which reads the
 * service.
 */
#include "shell/settings/settings_screen.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "shell/settings/custom_toggle.h"
#include "shell/settings/game_settings_service.h"

namespace tarvelo::shell {

using namespace engine;

void SettingsScreen::Describe(Fields& fields) {
    AnimatedScreen::Describe(fields);
    fields.Required("music", _music);
    fields.Required("sound", _sound);
    fields.Required("vibration", _vibration);
    fields.Action("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void SettingsScreen::Construct(GameSettingsService& settings) {
    _gameSettingsService = settings;
    Initialize();
}

void SettingsScreen::Initialize() {
    // Subscribed before the toggles are filled, so the changes made while filling them reach the
    // service too.
    _music->Changed.Subscribe(this, &SettingsScreen::SwitchMusic);
    _sound->Changed.Subscribe(this, &SettingsScreen::SwitchSounds);
    _vibration->Changed.Subscribe(this, &SettingsScreen::SwitchVibration);
    // A window that is already open may get no Activate call, so it is filled here; a closed one
    // waits for Activate.
    if (Object().IsActive()) ShowSettingsOnce();
}

void SettingsScreen::Activate() {
    AnimatedScreen::Activate();
    ShowSettingsOnce();
}

void SettingsScreen::SwitchMusic(bool isOn) { _gameSettingsService->SwitchMusic(isOn); }
void SettingsScreen::SwitchSounds(bool isOn) { _gameSettingsService->SwitchSounds(isOn); }
void SettingsScreen::SwitchVibration(bool isOn) { _gameSettingsService->SwitchVibration(isOn); }

void SettingsScreen::OnUpdate() {
    // The key flips the toggle and not the service, so its look and the stored setting follow from
    // the same change.
    if (Input().WasPressed(Key::A)) _music->SetOn(!_music->IsOn());
    if (Input().WasPressed(Key::S)) _sound->SetOn(!_sound->IsOn());
}

void SettingsScreen::ShowSettingsOnce() {
    // The exchange returns the old flag: false lets the first call through, and from then on
    // reopening leaves the toggles as they are.
    if (std::exchange(_isInitialized, true)) return;
    _music->SetOn(_gameSettingsService->MusicIsOn());
    _sound->SetOn(_gameSettingsService->SoundsAreOn());
    // Whatever was stored, vibration starts off, and the change is stored like any other.
    _vibration->SetOn(false);
}

}  // namespace tarvelo::shell
