/*
 * Burns what enters a beam's trigger collider during a shot. Shoot starts Burn, which switches the
 * collider on after a delay and off again, and OnTriggerEnter deals the damage in between.
 */
#include "sandbox/characters/toilets/eye_laser.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int SparksPerHit = 5;

}  // namespace

void EyeLaser::Describe(Fields& fields) {
    ToiletWeapon::Describe(fields);
    fields.Required("collider", _collider);
    fields.Required("hitSparks", _hitSparks);
    fields.Optional("boneName", BoneName);
    fields.Optional("boneScaleX", _boneScaleX);
    fields.Optional("activationDelay", _activationDelay);
}

void EyeLaser::Construct(const Animator& skeletonAnimation, Ref<Collider> selfCollision) {
    ToiletWeapon::Construct(selfCollision);
    // BoneName has to name a bone of this skeleton.
    GameObject& bone = *skeletonAnimation.FindBone(BoneName);
    bone.SetLocalScale({_boneScaleX, bone.LocalScale().Y});
}

Routine EyeLaser::Burn(float attackTime) {
    // With a delay of 0.5 and an attackTime of 2, the collider is on from 0.5 to 2.5 seconds after
    // the shot.
    co_await RealSeconds(_activationDelay);
    _collider->SetEnabled(true);
    co_await RealSeconds(attackTime);
    _collider->SetEnabled(false);
}

void EyeLaser::StopShooting() { _collider->SetEnabled(false); }

void EyeLaser::OnTriggerEnter(Collider& other) {
    const Ref<IDamagable> victim = VictimAt(other);
    if (!victim) return;

    // Blood flows from where a hit comes from, so that is the spot which the beam burns, and not the eye.
    const Vec2 eye = _collider->Object().Position();
    const Vec2 along = _collider->Object().Right();
    GameObject& spot = _hitSparks->Object();
    // The victim's centre is projected onto the beam: with the eye at (0, 0), a beam along (1, 0)
    // and a centre at (4, 1), the point is (4, 0), which ClosestPoint then brings onto the
    // victim's collider.
    spot.SetPosition(other.ClosestPoint(eye + along * Dot(other.Bounds().Centre() - eye, along)));
    _hitSparks->Emit(SparksPerHit);
    victim->ApplyDamage(Damage, spot, true, DamageType::ToiletLaser, {});
}

}  // namespace tarvelo::sandbox
