/*
 * Switches a puppet's legs between simulated bodies and plain children of the hips, one call
 * undoing the other.
 */
#include "sandbox/characters/puppet/limb_retainer.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

void LimbRetainer::Describe(Fields& fields) {
    fields.Required("defaultTransform", _defaultTransform);
    fields.Required("bodyDown", _bodyDown);
    fields.Required("legs", _legs);
}

void LimbRetainer::Execute() const {
    for (const Ref<RigidBody>& leg : _legs) {
        // Simulation stops before the leg changes parents, and Cancel restarts it only afterwards,
        // so no leg is simulated halfway through.
        leg->SetEnabled(false);
        leg->Object().SetParent(_bodyDown);
    }
}

void LimbRetainer::Cancel() const {
    for (const Ref<RigidBody>& leg : _legs) {
        leg->Object().SetParent(_defaultTransform);
        leg->SetEnabled(true);
    }
}

}  // namespace tarvelo::sandbox
