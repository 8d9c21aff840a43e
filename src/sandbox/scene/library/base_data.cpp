/*
 * Binds the fields that catalogue entries of each category share; an entry without an id or a name
 * is incomplete.
 */
#include "sandbox/scene/library/base_data.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseData::Describe(Fields& fields) {
    fields.Required("id", Id);
    fields.Required("name", Name);
    // Optional because the constructor has already set the category from the kind of entry.
    fields.Optional("type", Type);
    fields.Optional("canBuy", CanBuy);
    fields.Optional("price", Price);
    fields.Optional("image", Image);
    fields.Optional("template", Template);
    fields.Optional("crashAudio", CrashAudio);
    fields.Optional("linkLockType", LinkLockType);
    fields.Optional("conditionParam", ConditionParam);
    fields.Optional("conditionValue", ConditionValue);
}

}  // namespace tarvelo::sandbox
