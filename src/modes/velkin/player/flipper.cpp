/*
 * Keeps the facing and look direction, then turns the body's object to match, with no rotation
 * when facing right.
 */
#include "modes/velkin/player/flipper.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::velkin {

using namespace engine;

void Flipper::Describe(Fields& fields) { fields.Optional("flipRotation", _flipRotation); }

void Flipper::Flip(Vec2 direction) {
    // Strictly positive: a direction straight up, with X of 0, faces left.
    _faceRight = direction.X > 0;
    _lookDirection = direction;
    Turn();
}

void Flipper::FlipFrom(Vec2 to, Vec2 from) {
    _faceRight = to.X > from.X;
    _lookDirection = to;
    Turn();
}

void Flipper::Turn() const {
    if (!_rigidbody) return;
    _rigidbody->Object().SetHalfTurn(_faceRight ? HalfTurn::None : _flipRotation);
}

}  // namespace tarvelo::velkin
