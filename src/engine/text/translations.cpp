/*
 * Finds texts by name in the chosen language, from a content table that is loaded on first use and
 * then kept. The language is held as an index into the table's list, whose first entry is both the
 * initial language and the fallback.
 */
#include "engine/text/translations.h"

#include "engine/content/content_library.h"

namespace tarvelo::engine {

struct Translations::Table {
    std::vector<std::string> Languages;
    std::map<std::string, std::map<std::string, std::string>> Texts;  // by name, and then by language

    void Describe(Fields& fields) {
        fields.Required("languages", Languages);
        fields.Optional("texts", Texts);
    }
};

Translations::Translations() {
    Content().AddDeferredCheck([this] {
        for (const auto& [name, texts] : Entries().Texts) {
            for (const auto& [language, text] : texts) {
                // A text in an unlisted language could never be selected, so it is logged, but
                // loading goes on.
                if (std::ranges::count(Entries().Languages, language) > 0) continue;
                LogError("engine/translations.yaml: \"{}\" is in the unlisted language \"{}\"", name, language);
            }
        }
    });
}

const std::string& Translations::Language() const { return Entries().Languages.at(_language); }

void Translations::SetLanguage(const std::string& language) {
    const auto& languages = Entries().Languages;
    const auto index = static_cast<std::size_t>(std::ranges::find(languages, language) - languages.begin());
    if (index == languages.size()) throw std::invalid_argument(fmt::format("there is no language \"{}\"", language));
    // The index is already the new one when listeners run, and choosing the current language again
    // does not call them.
    if (std::exchange(_language, index) != index) LanguageChanged();
}

const std::string* Translations::Find(const std::string& name) const {
    const auto entry = Entries().Texts.find(name);
    if (entry == Entries().Texts.end()) return nullptr;

    for (const std::size_t language : {_language, std::size_t{0}}) {
        const auto text = entry->second.find(Entries().Languages.at(language));
        if (text != entry->second.end()) return &text->second;
    }
    // Returns the table's own key, not `name`, so that the pointer does not depend on the caller's
    // string.
    return &entry->first;
}

const Translations::Table& Translations::Entries() const {
    if (_table == nullptr) _table = &Content().Load<Table>("engine/translations");
    return *_table;
}

void ReadValue(const Value& value, TranslationName& result) {
    result.Name = value.IsNull() ? "" : value.Text();
    // Null is accepted as an empty name without a lookup.
    if (!value.IsNull() && Texts().Find(result.Name) == nullptr) value.Expected("a name in engine/translations.yaml");
}

}  // namespace tarvelo::engine
