#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::sandbox {

enum class CharacterBoneType {
    Head,
    BodyUp,
    BodyDown,
    FrontLegUp,
    FrontLegDown,
    BackLegUp,
    BackLegDown,
    FrontArmUp,
    FrontArmDown,
    BackArmUp,
    BackArmDown,
    BodyAbdomen,
};

/// How far one bone may turn against the bone it hangs from.
struct JointLimit {
    CharacterBoneType Type = CharacterBoneType::Head;
    bool FixedJoint = false;  // weld the bone instead, if it has a fixed joint
    bool UseLimit = true;
    engine::Vec2 Value;  // least and most, in degrees counter-clockwise on screen

    void Describe(engine::Fields& fields);
};

/// The limits of a whole body in one situation, such as lying limp or sitting in a car.
struct JointLimits {
    std::vector<JointLimit> Limits;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::sandbox
