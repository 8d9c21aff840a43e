/*
 * Sets the weight of the listed bones' constraints to zero, finding each by name at the time of
 * the call. Nothing here restores the weights.
 */
#include "modes/pellix/hostages/ik_disabler.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/skeleton/constraints.h"
#include "engine/animation/skeleton/pose_mixer.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::pellix {

using namespace engine;

void IkDisabler::Describe(Fields& fields) {
    fields.Optional("ids", _ids);
    fields.Required("animation", _animation);
}

void IkDisabler::DisableIk() const {
    for (const std::string& id : _ids) {
        const Ref<GameObject> bone = FindBone(_animation->Object(), id);
        const Ref<Constraint> constraint = bone ? bone->GetComponent<Constraint>() : nullptr;
        // A missing bone and a bone without a constraint both end here; the ids before it already
        // have zero weight.
        if (!constraint) throw std::runtime_error(fmt::format("there is no constraint on a bone \"{}\"", id));
        constraint->SetWeight(0);
    }
}

}  // namespace tarvelo::pellix
