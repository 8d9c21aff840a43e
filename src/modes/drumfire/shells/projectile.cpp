/*
 * Flies a shell, digs its hole and applies its blast. Init starts the Fly coroutine, which moves
 * the shell until its life time runs out or a contact ends it. Ground and tanks lead through
 * DigHole to Explode, while water and the end of the life time go straight to Explode and leave no
 * hole. Explode hurts and throws what the mask finds, calls the onBoom callback and then destroys
 * the shell.
 */
#include "modes/drumfire/shells/projectile.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/terrain/digable_terrain.h"
#include "engine/terrain/shovel.h"
#include "modes/drumfire/camera/camera_noise_shake.h"
#include "modes/drumfire/tanks/resource.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
constexpr float BlastShakeTime = 0.2F;
constexpr float BlastShakeFrequancy = 2;
constexpr float BlastShakeAmplitude = 2;
}  // namespace

void ProjectileData::Describe(Fields& fields) {
    fields.Optional("damage", Damage);
    fields.Optional("radius", Radius);
    fields.Optional("forceApplied", ForceApplied);
    fields.Required("damagableMask", DamagableMask);
    fields.Optional("impactParticles", ImpactParticles);
}

void Projectile::Describe(Fields& fields) {
    fields.Required("projectileData", _projectileData);
    fields.Required("shovel", _shovel);
    fields.Optional("forceApplied", _forceApplied);
    fields.Required("movement", _movement);
}

void Projectile::Init(float speed, Vec2 forward, std::function<void()> onBoom, drumfire::Fraction fraction) {
    _onBoom = std::move(onBoom);
    _fraction = fraction;
    StartCoroutine(Fly(speed, forward));
}

// The first pass puts the shell at its starting point; each later one moves it to the place worked
// out a step before, so it can already face its next position. AnimationSpeed scales both path and
// clock: at 2, a LifeTime of 5 is over in 2.5 seconds.
Routine Projectile::Fly(float speed, Vec2 forward) {
    float elapsed = 0;
    Vec2 next = Object().Position();
    while (true) {
        if (elapsed >= _movement->LifeTime) {
            Explode();
            co_return;
        }
        Object().SetPosition(next);
        next = next + _movement->GetNextPosition(elapsed, speed, forward, _movement->AnimationSpeed);
        elapsed += _movement->AnimationSpeed * Clock::FixedDelta;
        const Vec2 heading = next - Object().Position();
        // Without movement there is no heading, so the old angle stays.
        if (heading.SquaredLength() > 0) Object().SetAngle(heading.Angle());
        co_await NextFixedStep();
    }
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (_hasExploded) return;
    const GameObject& object = other.Object();
    if (!object.GetComponent<DigableTerrain>() && !object.GetComponent<Tank>()) return;
    DigHole(Object().Position());
    Explode();
}

void Projectile::DigHole(Vec2 position) const {
    if (NODIG) return;
    const Ref<Shovel> shovel = Instantiate(_shovel, position);
    shovel->Dig();
    const float step = _shovel.Prototype().Radius() / 2;
    shovel->SetRadius(_projectileData->Radius);
    for (int i = 0; i < ShaftDigs; ++i) {
        // Goes from the top down to the point of impact: with a prototype radius of 1 the step is
        // 0.5, and the eleven digs run from 5 above it to 0. They use the blast radius, whereas
        // the dig before the loop used the shovel's own.
        shovel->Object().SetPosition(position + Vec2{0, step * static_cast<float>(ShaftDigs - 1 - i)});
        shovel->Dig();
    }
    DestroyImmediate(shovel->Object());
}

void Projectile::Explode() {
    // One step can bring the ground and a tank at once: the blast, the turn's end and a win come only once.
    if (std::exchange(_hasExploded, true)) return;
    // Ends Fly, which would otherwise go on moving the burst shell.
    StopAllCoroutines();
    const Vec2 position = Object().Position();
    const std::vector<Ref<Collider>> found =
        Physics().OverlapCircle(position, _projectileData->Radius, {_projectileData->DamagableMask});
    if (_projectileData->ImpactParticles) Instantiate(_projectileData->ImpactParticles, position);
    if (const Ref<CameraNoiseShake> shake = CameraNoiseShake::Instance()) {
        shake->Shake(BlastShakeTime, BlastShakeFrequancy, BlastShakeAmplitude);
    }
    for (const Ref<Collider>& collider : found) {
        if (!collider) continue;
        if (const Ref<IDamagable> damagable = collider->Object().GetComponent<IDamagable>()) {
            damagable->TakeDamage(_projectileData->Damage);
        }
        // TakeDamage can destroy the object, so the reference is tested again before the push.
        if (!collider) continue;
        if (const Ref<IForcable> forcable = collider->Object().GetComponent<IForcable>()) {
            forcable->AddForce(_projectileData->ForceApplied, position);
        }
    }
    // Comes after the damage and the push, so the listener finds the blast already applied.
    if (_onBoom) _onBoom();
    Destroy(Object());
}

void NoDigArea::OnTriggerEnter(Collider& other) {
    // The mark stays on when the shell leaves the area; it stops the digging, not the blast.
    if (const Ref<Projectile> projectile = other.Object().GetComponent<Projectile>()) projectile->NODIG = true;
}

void Water::Describe(Fields& fields) { fields.Optional("splash", _splash); }

void Water::OnTriggerEnter(Collider& other) {
    const Ref<Projectile> projectile = other.Object().GetComponent<Projectile>();
    if (!projectile || projectile->HasExploded()) return;
    // Read before Explode, which destroys the shell.
    const Vec2 position = projectile->Object().Position();
    projectile->Explode();
    if (_splash) {
        _splash->Object().SetPosition(position);
        _splash->Play();
    }
}

}  // namespace tarvelo::drumfire
