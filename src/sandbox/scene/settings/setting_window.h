#pragma once

#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::engine {
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;
class LanguageSettings;
class SettingButton;

/// Shows the game's version, and holds the choice of language.
class SettingWindow : public BaseWindow {
public:
    /// "version 1.2.3" for 1.2.3.4.
    static std::string VersionText(std::string_view version);

    void Describe(engine::Fields& fields) override;
    void Construct();
    void Open() override;

private:
    engine::Ref<SettingButton> _settingButton;
    engine::Ref<BaseButton> _backButton;
    engine::Ref<engine::Label> _versionText;
    engine::Ref<LanguageSettings> _languageSettings;
};

}  // namespace tarvelo::sandbox
