#pragma once

#include "engine/core/roster.h"

namespace tarvelo::engine {

class Animator;
class Constraint;

/// Poses every skeleton once a frame: first the clips, then the constraints.
struct AnimationSystem {
    Roster<Animator> Animators;
    Roster<Constraint> Constraints;

    void Update();
};

AnimationSystem& Animations();

}  // namespace tarvelo::engine
