/*
 * The crosshair's interface: hiding it disables only the sprite, so it can still be moved while
 * unseen.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::pellix {

/// The crosshair: the sprite on its object.
class AimPoint : public engine::Component, public shell::IInitializable {
public:
    void Initialize() override;

    void Show() const;
    void Hide() const;
    void Reposition(engine::Vec2 position) const;

private:
    // Empty until Initialize fetches it.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace tarvelo::pellix
