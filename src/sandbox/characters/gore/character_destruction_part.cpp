/*
 * Fades a scrap's sprite after a delay and destroys its object as the fade ends: a delay of 3 and
 * a fade of 1 give 4 seconds.
 */
#include "sandbox/characters/gore/character_destruction_part.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterDestructionPart::AutoDestroy(float delay, float fadeDuration) {
    Tweens().Fade(Object().GetComponent<SpriteRenderer>(), 0, fadeDuration).Delay(delay).Eased(Ease::Linear);
    Destroy(Object(), delay + fadeDuration);
}

}  // namespace tarvelo::sandbox
