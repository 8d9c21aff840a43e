/*
 * Deals its damage to a damagable object that it touches, provided that its own body is fast
 * enough at that contact.
 */
#include "sandbox/scene/puzzles/puzzle_damaging_physics_body.h"

#include "engine/content/fields.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::sandbox {

using namespace engine;

void PuzzleDamagingPhysicsBody::Describe(Fields& fields) {
    fields.Required("fatalVelocity", _fatalVelocity);
    fields.Required("fatalAngularVelocity", _fatalAngularVelocity);
    fields.Required("damage", _damage);
    fields.Optional("ignoreIfSameParent", _ignoreIfSameParent);
    fields.Required("rigidbody2D", _rigidbody2D);
}

void PuzzleDamagingPhysicsBody::OnCollisionEnter(const Collision& collision) {
    // Lets the parts under one parent knock against each other without harm.
    if (_ignoreIfSameParent && collision.OtherObject.Parent() == Object().Parent()) return;

    const Ref<IDamagable> target = collision.OtherObject.GetComponent<IDamagable>();
    if (target && IsFatal()) target->ApplyDamage(static_cast<int>(_damage), Object(), true, DamageType::None, {});
}

bool PuzzleDamagingPhysicsBody::IsFatal() const {
    // Either limit is enough, and reaching it exactly counts. The spin keeps its sign: with a
    // limit of 90, a spin of 90 is fatal and one of -200 is not.
    return _rigidbody2D->Velocity().Length() >= _fatalVelocity ||
           _rigidbody2D->AngularVelocity() >= _fatalAngularVelocity;
}

}  // namespace tarvelo::sandbox
