#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

/// Shows or hides a character's sprites together. Offers the actions `Show` and `Hide`.
class CharacterVisual : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the active sprites under `target` in place of those it has.
    void ResetVisuals(const engine::GameObject& target);
    void Show() const { SetVisible(true); }
    void Hide() const { SetVisible(false); }

private:
    void SetVisible(bool isVisible) const;

    std::vector<engine::Ref<engine::SpriteRenderer>> _visuals;
};

}  // namespace tarvelo::sandbox
