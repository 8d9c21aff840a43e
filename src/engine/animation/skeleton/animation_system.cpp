/*
 * Runs the frame's posing steps over the objects that have joined its rosters. The order matters:
 * constraints are undone before the animators pose and applied again on top of the new pose, and
 * followers come last.
 */
#include "engine/animation/skeleton/animation_system.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/constraints.h"
#include "engine/core/log.h"

namespace tarvelo::engine {

void AnimationSystem::Update() {
    Constraints.ForEach([](Constraint& constraint) { constraint.Undo(); });
    Animators.ForEach([](Animator& animator) { Guarded(animator, [&] { animator.Animate(); }); });
    Constraints.ForEach([](Constraint& constraint) { Guarded(constraint, [&] { constraint.Apply(); }); });
    // Two full passes, so that all overrides are done before anything follows, whatever order the
    // followers joined in.
    for (const BoneFollowing mode : {BoneFollowing::Override, BoneFollowing::Follow}) {
        Followers.ForEach([mode](BoneFollower& follower) { Guarded(follower, [&] { follower.Apply(mode); }); });
    }
}

}  // namespace tarvelo::engine
