/*
 * Waits for the health component to report a death, then after `_delay` fades the body's sprites
 * and finally removes the character. The steps run as a chain of callbacks: `OnCreate` subscribes,
 * `FadeOut` runs the tween, and the tween's end calls `Remove`.
 */
#include "sandbox/characters/gore/character_destroyer.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/scene/spawning/pool.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

std::vector<Ref<SpriteRenderer>> BodySprites(const GameObject& character) {
    std::vector<Ref<SpriteRenderer>> sprites = character.GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    std::erase_if(sprites, [](const Ref<SpriteRenderer>& sprite) {
        const auto isCalled = [&](const char* word) { return sprite->Object().Name().find(word) != std::string::npos; };
        // "CTRL" outweighs the other words, so "Skin_CTRL" is left out while "Skin_Arm" is kept.
        // The search heeds case. Inactive objects were gathered too, so a layer uncovered during
        // the fade is already fading.
        return isCalled("CTRL") || !(isCalled("Skin") || isCalled("Bone"));
    });
    return sprites;
}

}  // namespace

void CharacterDestroyer::Describe(Fields& fields) {
    fields.Required("healthComponent", _healthComponent);
    fields.Optional("delay", _delay);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
}

void CharacterDestroyer::OnCreate() {
    _healthComponent->OnDeath.Subscribe(this, [this] { Invoke(_delay, [this] { FadeOut(); }); });
}

void CharacterDestroyer::FadeOut() {
    // The list is gathered once, when the fade begins. A sprite can go before the fade ends, hence
    // the check on each step.
    const auto setAlpha = [sprites = BodySprites(Object())](float alpha) {
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            if (sprite) sprite->SetAlpha(alpha);
        }
    };
    // Slow motion counts twice here, so a corpse lingers in it.
    Tweens().Between(1, 0, _fadeOutDuration, setAlpha).Speed(Time().Scale()).OnComplete([this] { Remove(); });
}

void CharacterDestroyer::Remove() const {
    // One that a level brought along stays, since the level may still look at it.
    const Ref<Pool> pool = Object().GetComponent<TarveloEntity>()->GameComponets()->Pool;
    if (pool->Holds(Object())) pool->DeleteObject(Object());
    Object().SetActive(false);
}

}  // namespace tarvelo::sandbox
