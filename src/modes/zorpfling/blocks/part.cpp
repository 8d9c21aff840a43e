/*
 * Turns a hidden fragment into a loose body when its block breaks. AddForce detaches it, switches
 * on physics, collider and sprite, sets it moving, then fades and deactivates it after a delay.
 * SetFreezeSprite may come earlier to change its look.
 */
#include "modes/zorpfling/blocks/part.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float FadeSeconds = 1;

}  // namespace

void Part::Describe(Fields& fields) {
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("boxCollider2D", _boxCollider2D);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("spriteFreeze", _spriteFreeze);
    fields.Optional("destroyDelay", _destroyDelay);
}

void Part::SetFreezeSprite(float height) {
    const float width = _spriteRenderer->Size().X;
    _spriteRenderer->SetSprite(_spriteFreeze);
    _spriteRenderer->SetSize({width, height});
}

void Part::AddForce(Vec2 parentVelocity) {
    // Detached before it turns dynamic, so that the block no longer carries it along.
    _rigidbody2D->Object().SetParent(nullptr);
    _rigidbody2D->SetType(BodyType::Dynamic);
    _boxCollider2D->SetEnabled(true);
    _spriteRenderer->SetEnabled(true);
    // The upper bound is exclusive, so the push is 1, 2 or 3. A push of 3 gives the impulse (0.9,
    // 3).
    const auto push = static_cast<float>(Random().Integer(MinRandomValue, MaxRandomValue));
    // Fragments of a moving block carry on at its velocity; the random push is for a block at
    // rest.
    if (parentVelocity.Length() > 0) {
        _rigidbody2D->SetVelocity(parentVelocity);
    } else {
        _rigidbody2D->AddImpulse({OffsetX * push, push});
    }
    // With the default delay the fragment is gone after 3 seconds: 2 waiting and 1 fading.
    Invoke(_destroyDelay, [this] {
        shell::ExtentionsCanvases::DOFade(_spriteRenderer, 0, FadeSeconds).OnComplete([this] {
            Object().SetActive(false);
        });
    });
}

}  // namespace tarvelo::zorpfling
