/*
 * Tells whether a box cast meets anything on the mask; the hits are not read, just their number.
 */
#include "modes/pellix/enemies/grounded_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::pellix {

using namespace engine;

void GroundedService::Describe(Fields& fields) {
    fields.Required("mask", _mask);
    fields.Required("raycastOrigin", _raycastOrigin);
    fields.Required("direction", _direction);
    fields.Optional("size", _size);
}

bool GroundedService::IsGrounded() {
    // The vector's own length is the reach: a direction of (0, -0.5) casts half a unit along it.
    return Physics().BoxCastInto(_raycastOrigin->Position(), _size, 0, _direction, _direction.Length(), _hits, _mask) >
           0;
}

}  // namespace tarvelo::pellix
