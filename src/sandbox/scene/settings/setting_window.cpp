/*
 * Opens and closes the settings window from its two buttons and shows the version there. Construct
 * also sets up the language settings, so the stored language is applied without waiting for the
 * window to open.
 */
#include "sandbox/scene/settings/setting_window.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/settings/language_settings.h"
#include "shell/app_config.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int ShownVersionParts = 3;

}  // namespace

std::string SettingWindow::VersionText(std::string_view version) {
    std::string text = "version ";
    int dots = 0;
    for (const char character : version) {
        if (character == '.' && ++dots == ShownVersionParts) break;
        text += character;
    }
    return text;
}

void SettingWindow::Describe(Fields& fields) {
    fields.Required("settingButton", _settingButton);
    fields.Required("backButton", _backButton);
    fields.Required("versionText", _versionText);
    fields.Required("languageSettings", _languageSettings);
}

void SettingWindow::Construct() {
    _languageSettings->Initialize();
    _settingButton->OnClick.Subscribe(this, [this] { Open(); });
    _backButton->OnClick.Subscribe(this, [this] { Close(); });
}

void SettingWindow::Open() {
    BaseWindow::Open();
    _versionText->SetText(VersionText(shell::AppConfig::Get().Version));
}

}  // namespace tarvelo::sandbox
