/*
 * Applies a language to the translations and keeps its numeric id in the preferences, so the
 * choice outlasts the session. A stored id decides, and only without one the device's language; a
 * pick from the drop-down goes through the same SetLanguage.
 */
#include "sandbox/scene/settings/language_settings.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "engine/ui/drop_down.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

std::string IdOf(LanguageType language) { return std::to_string(static_cast<int>(language)); }

}  // namespace

LanguageType LanguageSettings::ApplyStored() {
    // A stored "1" gives Russian, and any other stored value falls to the default.
    const bool isRussian = Preferences().HasKey(APPLICATION_LANGUAGE)
                               ? Preferences().GetString(APPLICATION_LANGUAGE) == IdOf(LanguageType::Russian)
                               : App().SystemLanguage() == "ru";
    const LanguageType language = isRussian ? LanguageType::Russian : DEFAULT_LANGUAGE;
    SetLanguage(language);
    return language;
}

void LanguageSettings::Describe(Fields& fields) { fields.Required("dropdown", _dropdown); }

void LanguageSettings::Initialize() {
    _dropdown->Changed.Subscribe(this, [](int index) { SetLanguage(static_cast<LanguageType>(index)); });
    _dropdown->SetIndex(static_cast<int>(ApplyStored()));
}

void LanguageSettings::SetLanguage(LanguageType language) {
    Texts().SetLanguage(std::string(EnumName(language)));
    // Applying a language whose id is already stored leaves the preference untouched.
    if (Preferences().GetString(APPLICATION_LANGUAGE) != IdOf(language)) {
        Preferences().SetString(APPLICATION_LANGUAGE, IdOf(language));
    }
}

}  // namespace tarvelo::sandbox
