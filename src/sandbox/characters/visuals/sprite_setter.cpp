/*
 * Changes the picture of one renderer through a delayed call made in OnStart.
 */
#include "sandbox/characters/visuals/sprite_setter.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float Delay = 1;  // real seconds

}  // namespace

void SpriteSetter::Describe(Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("sprite", _sprite);
}

void SpriteSetter::OnStart() {
    Tweens().DelayedCall(Delay, [this] {
        // The test runs when the delay is over, not when the call is set up, as the renderer may
        // be gone by then.
        if (_spriteRenderer) _spriteRenderer->SetSprite(_sprite);
    });
}

}  // namespace tarvelo::sandbox
