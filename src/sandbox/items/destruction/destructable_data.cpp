/*
 * Maps the content keys of a mark's settings onto the struct's members. The shape alone has to be
 * given; the other settings start from the defaults in the struct.
 */
#include "sandbox/items/destruction/destructable_data.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void DestructableData::Describe(Fields& fields) {
    fields.Optional("isDestructable", IsDestructable);
    fields.Optional("destructColor", DestructColor);
    fields.Optional("mask", Mask);
    fields.Optional("stampPaint", StampPaint);
    fields.Optional("priority", Priority);
    fields.Optional("stampSize", StampSize);
    fields.Optional("stampRandomDirection", StampRandomDirection);
    fields.Required("stampShape", StampShape);
}

}  // namespace tarvelo::sandbox
