/*
 * Runs the one-time fade that ends in the removal of the object.
 */
#include "sandbox/items/destruction/obstacle_destructible_part.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

void ObstacleDestructiblePart::Describe(Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Optional("fadeOutdelay", _fadeOutdelay);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
}

void ObstacleDestructiblePart::Init(float customDelay) {
    if (std::exchange(_started, true)) return;
    // A broken prop passing 0.2 is gone after 0.7 seconds with the default duration; a shard
    // passing nothing takes 4.5.
    Tweens()
        .Fade(_spriteRenderer, 0, _fadeOutDuration)
        .Delay(customDelay > 0 ? customDelay : _fadeOutdelay)
        .OnComplete([this] { Destroy(Object()); });
}

}  // namespace tarvelo::sandbox
