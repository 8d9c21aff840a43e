/*
 * Turns one hit on an explosive into delayed hits on what lies around it. Initialize fetches the
 * blast's numbers from the DynamiteInspector on the same object and scales the effect to them.
 * GetHit then plays the sound, shatters the obstacle and spreads the blast, in that order.
 */
#include "modes/pellix/obstacles/dynamite_logic.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/pellix/sound/hittable_audio_facade.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float EffectScalePerRadius = 0.5F;

}  // namespace

void DynamiteInspector::Describe(Fields& fields) {
    fields.Required("force", _force);
    fields.Required("radius", _radius);
    fields.Required("explosiveDelayDivider", _explosiveDelayDivider);
}

void DynamiteLogic::Describe(Fields& fields) {
    DisablingLogic::Describe(fields);
    fields.Required("type", _type);
}

void DynamiteLogic::Initialize() {
    _dynamiteInspector = Object().GetComponent<DynamiteInspector>();
    // A radius of 4 gives the effect a scale of 2.
    const float scale = _dynamiteInspector->Radius() * EffectScalePerRadius;
    _particle->Object().SetLocalScale({scale, scale});
}

void DynamiteLogic::GetHit(Vec2 /*velocity*/) {
    // Several contacts can arrive in one step.
    if (!Object().IsActive()) return;
    _audioFacade->PlayExplosion(_type);
    // Shattering first leaves this object inactive, so a hit that comes back from the blast stops
    // at the check above.
    Shatter();
    Blast();
}

void DynamiteLogic::Blast() const {
    const DynamiteInspector& blast = *_dynamiteInspector;
    const Vec2 centre = Object().Position();
    for (const Ref<Collider>& collider : Physics().OverlapCircle(centre, blast.Radius())) {
        const auto target = collider->Object().GetComponent<IHittable>();
        // Measured to the object's position, not to its nearest edge. At distance 3 with a divider
        // of 6, the hit comes after 0.5 seconds.
        const Vec2 way = collider->Object().Position() - centre;
        if (target) target->DelayHit(way.Length() / blast.ExplosiveDelayDivider(), way.Normalized() * blast.Force());
    }
}

}  // namespace tarvelo::pellix
