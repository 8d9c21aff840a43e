#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class DropDown;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

enum class LanguageType { English, Russian };

/// Lets the player pick the language from a drop-down, whose options follow `LanguageType`, and keeps the choice.
class LanguageSettings : public engine::Component {
public:
    static constexpr std::string_view APPLICATION_LANGUAGE = "application_language";
    static constexpr LanguageType DEFAULT_LANGUAGE =
        LanguageType::English;  // also for a stored id that is none of ours

    /// Sets the stored language, or on the first run that of the device.
    static LanguageType ApplyStored();

    void Describe(engine::Fields& fields) override;
    void Initialize();

private:
    static void SetLanguage(LanguageType language);

    engine::Ref<engine::DropDown> _dropdown;
};

}  // namespace tarvelo::sandbox
