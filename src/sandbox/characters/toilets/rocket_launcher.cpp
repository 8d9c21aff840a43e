/*
 * Turns each shot into one pooled missile, whose course and speed come from two points on the
 * launcher. Shoot takes the missile from the pool, constructs it, launches it and plays the back
 * blast.
 */
#include "sandbox/characters/toilets/rocket_launcher.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "sandbox/characters/toilets/missile.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

void RocketLauncher::Describe(Fields& fields) {
    ToiletWeapon::Describe(fields);
    fields.Required("shootPoint", _shootPoint);
    fields.Required("shootDirection", _shootDirection);
    fields.Required("bulletPool", _bulletPool);
    fields.Required("backBlast", _backBlast);
}

void RocketLauncher::Construct(Ref<Collider> selfCollision, Ref<PoolHub> pool) {
    ToiletWeapon::Construct(selfCollision);
    _pool = pool;
}

void RocketLauncher::Shoot(float /*attackTime*/, Vec2 /*direction*/) {
    // Points at (1, 1) and (3, 1) give (2, 0): level flight at twice the missile's own speed.
    const Vec2 course = _shootDirection->Position() - _shootPoint->Position();
    Missile& missile = *_pool->Spawn(_bulletPool, _shootPoint->Position(), course.Angle())->GetComponent<Missile>();
    // A reused missile still has the damage and shooter of its last flight, so these are set
    // before each launch.
    missile.Construct(Damage, SelfCollision, _pool);
    missile.Launch(course);
    _backBlast->Play();
}

}  // namespace tarvelo::sandbox
