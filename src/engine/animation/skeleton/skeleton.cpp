/*
 * Passes a tint or dark point on to the sprite renderers on and under the object, and keeps it for
 * the getters.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {

void Skeleton::SetTint(Color tint) {
    _tint = tint;
    // Inactive parts are included, so that they already have the tint when they are shown.
    for (const auto& part : Object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) part->SetTint(tint);
}

void Skeleton::SetDarkPoint(Color darkPoint) {
    _darkPoint = darkPoint;
    for (const auto& part : Object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        part->SetDarkPoint(darkPoint);
    }
}

}  // namespace tarvelo::engine
