/*
 * Plays a toilet's animations and carries out its explosion. Burning starts a timer; at its end
 * the owner's callback runs first and the blast follows. The blast works in two steps, pushing
 * nearby bodies at once and dealing damage a moment later to the colliders found at the start.
 */
#include "modes/zorpfling/enemies/damage_animator.h"

#include <vector>

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/sound/sling_camera_shake.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float DamageDelay = 0.1F;  // seconds of real time between the push and the harm
constexpr float NoDirection = 0.00001F;

}  // namespace

void DamageAnimator::Describe(Fields& fields) {
    fields.Optional("damage", _damage);
    fields.Optional("force", _force);
    fields.Optional("radius", _radius);
    fields.Optional("explosionAnimTime", _explosionAnimTime);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("blinkHandler", _blinkHandler);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("freezeColor", _freezeColor);
    fields.Required("explosionFX", _explosionFX);
}

// The mix is the length of the cross-fade; 0 switches to the clip at once.
void DamageAnimator::StartAnimation(const std::string& name, bool loop, float mix) {
    _skeletonAnimation->Play(name, {.Loop = loop, .Fade = mix});
}

void DamageAnimator::OnFreezed(const std::string& name) {
    StartAnimation(name, false, 0);
    _blinkHandler->SetTargetColor(_freezeColor);
}

// The callback comes before the blast so that the toilet already counts as dead when the explosion
// damages its own parts, and ignores it.
void DamageAnimator::OnBurned(const std::string& name, std::function<void()> onAnimationEnd) {
    StartAnimation(name, false, 0);
    Tweens(this).Sequence().ThenWait(_explosionAnimTime).ThenCall([this, onAnimationEnd = std::move(onAnimationEnd)] {
        if (onAnimationEnd) onAnimationEnd();
        Explode();
    });
}

void DamageAnimator::Explode() {
    if (const Ref<SlingCameraShake> shake = SlingCameraShake::Instance()) shake->Shake();
    const Vec2 centre = _skeletonAnimation->Object().Position();
    // Triggers are skipped, so the blast neither pushes nor harms through them.
    const QueryFilter solidOnly(LayerMask::All(), Triggers::Skip);
    const std::vector<Ref<Collider>> inReach = Physics().OverlapCircle(centre, _radius, solidOnly);
    _explosionFX->Play();
    for (const auto& collider : inReach) {
        const Ref<RigidBody> body = collider->Body();
        // Colliders without a body cannot be pushed, and the toilet does not push its own main
        // body. Both still take part in the damage step below.
        if (!body || body == _rigidbody) continue;
        const Vec2 way = body->Object().Position() - centre;
        const float squared = way.SquaredLength();
        // A body right at the centre gives no direction to push in and would make the division
        // below blow up.
        if (squared < NoDirection * NoDirection) continue;
        // The push falls with the square of the distance: with a force of 10 it is 10 at distance
        // 1 and 2.5 at distance 2. A body with several colliders in reach gets it once for each.
        body->AddImpulse(way.Normalized() * (_force / squared));
    }
    // The list is captured by value because it outlives this call. Harm goes to whatever was in
    // reach at the start, even if the push has since carried it out of the radius.
    Tweens(this).DelayedCall(DamageDelay, [this, inReach] {
        for (const auto& collider : inReach) {
            // A collider may have been destroyed during the delay.
            if (!collider) continue;
            if (const auto target = collider->Object().GetComponent<IDestructable>()) {
                // Damage is dealt per collider, so a toilet with three parts in reach loses three
                // points.
                target->OnCollided(nullptr, DamageType::Explosion, _damage);
            }
        }
    });
}

}  // namespace tarvelo::zorpfling
