/*
 * Looks up translations by name and keeps a label current as the language changes, but listens
 * only while the component is enabled.
 */
#include "sandbox/scene/settings/castom_localized_text.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/text/translations.h"
#include "engine/ui/label.h"

namespace tarvelo::sandbox {

using namespace engine;

void CastomLocalizedText::Describe(Fields& fields) {
    fields.Optional("translationName", _translationName);
    fields.Optional("automaticUpdate", _automaticUpdate);
    fields.Optional("fallbackText", _fallbackText);
}

std::string CastomLocalizedText::GetUpdateTranslation(const std::string& translationName) const {
    const std::string* text = Texts().Find(translationName);
    return text != nullptr ? *text : _fallbackText;
}

void CastomLocalizedText::OnEnable() {
    Texts().LanguageChanged.Subscribe(this, &CastomLocalizedText::UpdateTranslation);
    // Catches up on a language change that happened while this was disabled.
    UpdateTranslation();
}

void CastomLocalizedText::OnDisable() { Texts().LanguageChanged.Unsubscribe(this); }

void CastomLocalizedText::UpdateTranslation() const {
    // Listeners hear of the change first; with the automatic update on, a label must sit on the
    // same object and then gets its own translation.
    TryUpdateTranslation();
    if (_automaticUpdate) Object().GetComponent<Label>()->SetText(GetUpdateTranslation(_translationName));
}

}  // namespace tarvelo::sandbox
