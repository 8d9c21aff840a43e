/*
 * Runs one timed sequence: the model is shown, the body is cut loose and thrown, and an explosion
 * takes its place. With the default times it appears after 0.5 s, is thrown at 1 s and bursts at
 * 2.2 s, in real seconds.
 */
#include "modes/velkin/player/parasite.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::velkin {

using namespace engine;

void Parasite::Describe(Fields& fields) {
    fields.Required("explosion", _explosion);
    fields.Required("model", _model);
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("lifeTime", _lifeTime);
    fields.Optional("speed", _speed);
    fields.Optional("timeBeforeAppear", _timeBeforeAppear);
    fields.Optional("timeBeforeThrow", _timeBeforeThrow);
}

void Parasite::StartRoutine(Vec2 direction) { StartCoroutine(DieWithDelay(direction)); }

Routine Parasite::DieWithDelay(Vec2 direction) {
    co_await RealSeconds(_timeBeforeAppear);
    _model->Object().SetActive(true);
    co_await RealSeconds(_timeBeforeThrow);
    Object().SetParent(nullptr);
    // The body must be dynamic before the impulse, or the push would not move it.
    _rigidbody->SetType(BodyType::Dynamic);
    // Thrown against the given direction: (1, 0) at speed 8 gives (-8, 0).
    _rigidbody->AddImpulse(-direction * _speed);
    co_await RealSeconds(_lifeTime);
    Instantiate(_explosion, Object().Position());
    Object().SetActive(false);
}

}  // namespace tarvelo::velkin
