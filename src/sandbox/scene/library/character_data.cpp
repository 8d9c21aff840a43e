/*
 * Adds a unit's own fields to the shared ones; the base call keeps id and name required here too,
 * and the additions are optional.
 */
#include "sandbox/scene/library/character_data.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Optional("killReward", KillReward);
    fields.Optional("health", Health);
    fields.Optional("speed", Speed);
    fields.Optional("stayStateEnterDelay", StayStateEnterDelay);
    fields.Optional("seatDownDuration", SeatDownDuration);
}

}  // namespace tarvelo::sandbox
