#pragma once

#include <string>

#include "engine/core/event.h"

namespace tarvelo::engine {

class Value;

/// The texts of content/engine/translations.yaml, and the language in which they are shown.
class Translations {
public:
    Translations();

    Event<> LanguageChanged;

    /// At first, the first that the file lists.
    const std::string& Language() const;

    /// Throws for one that the file does not list.
    void SetLanguage(const std::string& language);

    /// In the current language, or else in the first, or else as its name reads. Null for an unknown name.
    const std::string* Find(const std::string& name) const;

private:
    struct Table;

    const Table& Entries() const;

    mutable const Table* _table = nullptr;
    std::size_t _language = 0;
};

Translations& Texts();

/// In content, checked to name a translation.
struct TranslationName {
    std::string Name;
};

void ReadValue(const Value& value, TranslationName& result);

}  // namespace tarvelo::engine
