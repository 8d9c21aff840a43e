/*
 * Carries out an explosion in a fixed order: collect the bodies in reach, damage them, stamp the
 * surroundings, push the bodies, then release the effect and switch the explosive off. The list of
 * bodies is gathered once and shared by the damage and push loops.
 */
#include "sandbox/items/explosives/blast.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"
#include "shell/effects/camera_shaker_common.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MinSquaredDistance = 0.01F;

float Falloff(Vec2 centre, const RigidBody& body) {
    // The lower bound avoids a division by zero at the centre and caps the gain at a hundredfold:
    // 10 damage becomes 1000 at most.
    return std::max(shell::Distance::GetDistance(centre, body.Object().Position()), MinSquaredDistance);
}

/// A body for each of the nearest colliders that are not the explosive's own.
std::vector<Ref<RigidBody>> BodiesAround(const GameObject& explosive, float radius, LayerMask layers, int limit) {
    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<Collider>& collider : Physics().OverlapCircle(explosive.Position(), radius, layers)) {
        // Colliders without a body and the explosive's own do not use up the limit. A body with
        // two colliders takes two places.
        if (std::ssize(bodies) == limit) break;
        const Ref<RigidBody> body = collider->Body();
        if (body && !body->Object().IsUnder(explosive)) bodies.push_back(body);
    }
    return bodies;
}

}  // namespace

void Blast::Describe(Fields& fields) {
    fields.Optional("type", Type);
    fields.Required("destructableData", DestructableData);
    fields.Required("stamp", Stamp);
    fields.Required("explosionFx", ExplosionFx);
    fields.Optional("targetLayers", _targetLayers);
    fields.Optional("radius", _radius);
    fields.Optional("damage", _damage);
    fields.Optional("force", _force);
    fields.Optional("bufferSize", _bufferSize);
    fields.Optional("damageType", _damageType);
    fields.Optional("shake", _shake);
}

void Blast::Explode(GameObject& explosive) {
    // Set before any damage is dealt, so that a chain reaction leading back here during the loop
    // stops at once.
    if (std::exchange(_hasGoneOff, true)) return;

    const Vec2 centre = explosive.Position();
    const auto bodies = BodiesAround(explosive, _radius * explosive.LocalScale().Y, _targetLayers, _bufferSize);
    for (const Ref<RigidBody>& body : bodies) {
        const Ref<IDamagable> target = body ? body->Object().GetComponent<IDamagable>() : nullptr;
        if (!target) continue;
        // The fraction is dropped: 10 over a divisor of 4 gives 2, over 16 gives 0. The target is
        // still told of a zero, which is enough for a DangerBarrel.
        const auto damage = static_cast<int>(static_cast<float>(_damage) / Falloff(centre, *body));
        target->ApplyDamage(damage, explosive, true, _damageType, {});
    }

    Stamp->Execute(DestructableData, centre);

    for (const Ref<RigidBody>& body : bodies) {
        // The damage above may have destroyed the body, so the reference is tested again.
        if (!body) continue;
        const Vec2 direction = (body->Object().Position() - centre).Normalized();
        // Multiplying by the mass makes the gain in speed independent of it: a force of 8 over a
        // divisor of 4 adds 2 to light and heavy bodies alike.
        body->AddImpulse(direction * (_force / Falloff(centre, *body) * body->Mass()));
    }

    GameObject& effect = ExplosionFx->Object();
    // Must be detached before the explosive is deactivated below, or the effect would vanish with
    // it.
    effect.SetParent(nullptr);
    effect.SetAngle(0);
    effect.SetActive(true);
    ExplosionFx->Play();
    if (const auto shaker = shell::CameraShakerCommon::Instance(); shaker && _shake > 0) shaker->Shake(_shake);
    explosive.SetActive(false);
}

}  // namespace tarvelo::sandbox
