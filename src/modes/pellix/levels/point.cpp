/*
 * A level point's position is that of its object, while the enemy and hostage kinds each read one
 * required field.
 */
#include "modes/pellix/levels/point.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::pellix {

using namespace engine;

Vec2 Point::GetPosition() const { return Object().Position(); }

void EnemyPoint::Describe(Fields& fields) { fields.Required("enemyType", _enemyType); }

void HostagePoint::Describe(Fields& fields) { fields.Required("type", _type); }

}  // namespace tarvelo::pellix
