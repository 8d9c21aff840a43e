/*
 * Reads targets and noticing distances from content: a target must name its transform and type,
 * while width and priority default to 0 and the distance to 8.
 */
#include "sandbox/characters/ai/target_config.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void TargetConfig::Describe(Fields& fields) {
    fields.Required("targetTransform", TargetTransform);
    fields.Required("targetType", TargetType);
    fields.Optional("width", Width);
    fields.Optional("priority", Priority);
}

void AIAttackDistanceConfig::Describe(Fields& fields) { fields.Optional("attackDistance", AttackDistance); }

}  // namespace tarvelo::sandbox
