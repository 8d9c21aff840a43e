/*
 * Shows, hides and places the crosshair by way of the sprite renderer on its object.
 */
#include "modes/pellix/player/aim_point.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::pellix {

using namespace engine;

// Must run before Show or Hide, which use the renderer fetched here; the crosshair starts hidden.
void AimPoint::Initialize() {
    _spriteRenderer = Object().GetComponent<SpriteRenderer>();
    Hide();
}

void AimPoint::Show() const { _spriteRenderer->SetEnabled(true); }

void AimPoint::Hide() const { _spriteRenderer->SetEnabled(false); }

void AimPoint::Reposition(Vec2 position) const { Object().SetPosition(position); }

}  // namespace tarvelo::pellix
