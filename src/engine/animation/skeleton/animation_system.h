#pragma once

#include "engine/core/roster.h"

namespace tarvelo::engine {

class Animator;
class BoneFollower;
class Constraint;

/// Poses every skeleton once a frame: first the clips, then the constraints, and then what follows or overrides bones.
struct AnimationSystem {
    Roster<Animator> Animators;
    Roster<Constraint> Constraints;
    Roster<BoneFollower> Followers;

    void Update();
};

AnimationSystem& Animations();

}  // namespace tarvelo::engine
