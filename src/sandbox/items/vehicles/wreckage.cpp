/*
 * Turns parts of a broken vehicle into loose wreckage that clears itself away. `AddForce` switches
 * a part's components on, gives it an impulse and a spin, and hands its sprite to `FadeAway`,
 * which schedules both the fade and the destruction of the object.
 */
#include "sandbox/items/vehicles/wreckage.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float FadeTime = 1;
constexpr float OffsetX = 0.3F;

}  // namespace

void FadeAway(SpriteRenderer& sprite, float life) {
    // The fade ends just as the object is destroyed: with a `life` of 3 it runs from second 2 to
    // 3. `life` must be at least `FadeTime`, or the delay turns negative.
    sprite.Tweens().Fade(Ref<SpriteRenderer>(sprite), 0, FadeTime).Delay(life - FadeTime);
    Destroy(sprite.Object(), life);
}

void DamagedPart::Describe(Fields& fields) {
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("boxCollider2D", _boxCollider2D);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("smoke", _smoke);
    fields.Optional("minRandomValue", _minRandomValue);
    fields.Optional("maxRandomValue", _maxRandomValue);
    fields.Optional("spin", _spin);
    fields.Optional("destroyDelay", _destroyDelay);
}

void DamagedPart::AddForce(Vec2 parentVelocity) {
    _smoke->Play();
    _rigidbody2D->SetEnabled(true);
    _boxCollider2D->SetEnabled(true);
    _spriteRenderer->SetEnabled(true);

    // With the defaults this is 3, 4 or 5; a lift of 4 adds (1.2, 4) to the parent's velocity.
    const auto lift = static_cast<float>(Random().Integer(_minRandomValue, _maxRandomValue));
    _rigidbody2D->AddImpulse(parentVelocity + Vec2{OffsetX, 1} * lift);
    _rigidbody2D->SetAngularVelocity(Random().Range(-_spin, _spin));
    // Adding `FadeTime` keeps the part opaque for the whole of `_destroyDelay`.
    FadeAway(*_spriteRenderer, _destroyDelay + FadeTime);
}

}  // namespace tarvelo::sandbox
