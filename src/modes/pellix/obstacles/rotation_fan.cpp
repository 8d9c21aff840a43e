/*
 * Adds a fixed angle to the object's local angle on each update.
 */
#include "modes/pellix/obstacles/rotation_fan.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::pellix {

using namespace engine;

void RotationFan::Describe(Fields& fields) { fields.Required("speedRotation", _speedRotation); }

void RotationFan::OnUpdate() { Object().SetLocalAngle(Object().LocalAngle() + _speedRotation); }

}  // namespace tarvelo::pellix
