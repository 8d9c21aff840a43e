/*
 * Passes construction on to a wrapped entity, and follows it with Init if that entity is a static
 * weapon, in that order.
 */
#include "sandbox/items/props/unsorted_object.h"

#include "engine/content/fields.h"
#include "sandbox/items/weapons/static_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void UnsortedObject::Describe(Fields& fields) { fields.Required("entity", _entity); }

void UnsortedObject::Construct(sandbox::GameComponets& gameComponets) {
    TarveloEntity::Construct(gameComponets);
    _entity->Construct(gameComponets);
    if (const auto weapon = _entity.As<StaticWeapon>()) weapon->Init();
}

}  // namespace tarvelo::sandbox
