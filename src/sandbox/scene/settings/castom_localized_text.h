#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Goes beside a label whose text is put together in code, and tells when the language has changed.
/// With `automaticUpdate` it sets the label to its own `translationName`.
class CastomLocalizedText : public engine::Component {
public:
    engine::Event<> TryUpdateTranslation;

    void Describe(engine::Fields& fields) override;

    /// The fallback text for a name that has no translation.
    std::string GetUpdateTranslation(const std::string& translationName) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTranslation() const;

    std::string _translationName;
    bool _automaticUpdate = true;
    std::string _fallbackText;
};

}  // namespace tarvelo::sandbox
