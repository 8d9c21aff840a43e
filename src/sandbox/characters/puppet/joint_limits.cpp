/*
 * Reads joint limits from content, where each entry must name its bone and may leave its other
 * fields at their defaults.
 */
#include "sandbox/characters/puppet/joint_limits.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void JointLimit::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Optional("fixedJoint", FixedJoint);
    fields.Optional("useLimit", UseLimit);
    fields.Optional("value", Value);
}

void JointLimits::Describe(Fields& fields) { fields.Required("limits", Limits); }

}  // namespace tarvelo::sandbox
