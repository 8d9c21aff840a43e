/*
 * Loads what a trigger belongs to, a field the content must supply.
 */
#include "sandbox/characters/materials/type_trigger.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

void TypeTrigger::Describe(engine::Fields& fields) { fields.Required("type", _type); }

}  // namespace tarvelo::sandbox
