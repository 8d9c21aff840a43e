#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

enum class TargetType { None, Character, Vehicle };

/// Something that zombies can go for. A higher priority takes a zombie over from a lower one.
struct TargetConfig : engine::Tracked {
    engine::Ref<engine::GameObject> TargetTransform;
    sandbox::TargetType TargetType = TargetType::None;
    float Width = 0;
    int Priority = 0;

    void Describe(engine::Fields& fields);
};

/// How near a target must come to be noticed.
struct AIAttackDistanceConfig {
    float AttackDistance = 8;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::sandbox
