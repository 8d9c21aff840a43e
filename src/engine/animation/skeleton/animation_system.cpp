#include "engine/animation/skeleton/animation_system.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/constraints.h"
#include "engine/core/log.h"

namespace tarvelo::engine {

void AnimationSystem::Update() {
    Constraints.ForEach([](Constraint& constraint) { constraint.Undo(); });
    Animators.ForEach([](Animator& animator) { Guarded(animator, [&] { animator.Animate(); }); });
    Constraints.ForEach([](Constraint& constraint) { Guarded(constraint, [&] { constraint.Apply(); }); });
}

}  // namespace tarvelo::engine
