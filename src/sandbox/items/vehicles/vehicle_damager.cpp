/*
 * Turns collisions into damage and marks. Both damagers filter a collision by speed in their own
 * way and then call Ram, which scales the damage by the squared impact speed and stamps the
 * target. The car ignores what is too slow or cannot be damaged, while the tank leaves a mark even
 * then.
 */
#include "sandbox/items/vehicles/vehicle_damager.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// A tank that is slower than this is walked into, and rams nobody.
constexpr float StandstillSpeed = 1;

}  // namespace

void RammingDamager::Describe(Fields& fields) {
    fields.Required("hitLimit", _hitLimit);
    fields.Required("damageLimit", _damageLimit);
    fields.Optional("minVelocity", _minVelocity);
    fields.Required("stamp", _stamp);
    fields.Required("destructableData", _destructableData);
}

void RammingDamager::Ram(IDamagable& target, const Collision& collision) const {
    // With limits of 100 and 400 and a damage limit of 50, a squared speed of 250 gives 0.5 and 25
    // damage, and 700 gives 2 and 100. The limits must differ, as their gap is the divisor.
    const float share = (collision.RelativeVelocity.SquaredLength() - _hitLimit.X) / (_hitLimit.Y - _hitLimit.X);
    // The floor at 0 matters for the tank, which does not test _hitLimit.X before it calls Ram.
    const auto damage = static_cast<int>(std::max(share, 0.0F) * static_cast<float>(_damageLimit));
    target.ApplyDamage(damage, Object(), false, DamageType::None, {});
    Mark(target, collision.Point());
}

void RammingDamager::Mark(const IDamagable& target, Vec2 point) const {
    _stamp->Execute(_destructableData, target.DestructableData(), point);
}

void VehicleDamager::Describe(Fields& fields) {
    RammingDamager::Describe(fields);
    fields.Required("rigidbody2D", _rigidbody2D);
}

void VehicleDamager::OnCollisionEnter(const Collision& collision) {
    // Here _minVelocity is compared with the vehicle's own plain speed. TankDamager compares it
    // with the squared speed of the impact, so one value means different things in the two.
    if (collision.OtherObject.Tag() == tags::Dead || _rigidbody2D->Velocity().Length() < _minVelocity) return;
    if (collision.RelativeVelocity.SquaredLength() <= _hitLimit.X) return;
    if (const auto target = collision.OtherObject.GetComponent<IDamagable>()) Ram(*target, collision);
}

void TankDamager::OnCollisionEnter(const Collision& collision) {
    const auto ofBody = collision.OtherBody ? collision.OtherBody->Object().GetComponent<IDamagable>() : nullptr;
    // Comes before the speed tests, so even a gentle touch leaves a mark.
    if (ofBody) Mark(*ofBody, collision.Point());
    if (collision.RelativeVelocity.SquaredLength() <= _minVelocity) return;
    if (collision.Own.Body()->Velocity().Length() < StandstillSpeed) return;

    const auto ofObject = collision.OtherObject.GetComponent<IDamagable>();
    // The object that was hit goes before the body it belongs to, so a part with its own
    // IDamagable takes the damage itself.
    if (const Ref<IDamagable> target = ofObject ? ofObject : ofBody) {
        Ram(*target, collision);
    } else {
        _stamp->Execute(_destructableData, collision.Point());
    }
}

}  // namespace tarvelo::sandbox
