/*
 * Faces a toilet right with no turn or left with the configured one, touching the body only when
 * the turn changes.
 */
#include "sandbox/characters/toilets/toilet_flipper.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ToiletFlipper::Describe(Fields& fields) { fields.Optional("flipRotation", _flipRotation); }

void ToiletFlipper::Flip(Vec2 direction) {
    // A toilet at 4 facing a point at 10 gets -6, hence right; zero counts as left.
    _faceRight = direction.X < 0;
    const HalfTurn turn = _faceRight ? HalfTurn::None : _flipRotation;
    if (_body->HalfTurn() != turn) _body->SetHalfTurn(turn);
}

}  // namespace tarvelo::sandbox
