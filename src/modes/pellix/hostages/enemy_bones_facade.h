#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::pellix {

class EnemyBoneBase;

/// The body at the root of a ragdoll, the one that is set going.
class EnemyMainBone : public engine::Component, public shell::IInitializable {
public:
    void Initialize() override;
    void SetVelocity(engine::Vec2 velocity) const;

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
};

/// The two layers of a rig under a drawn skeleton. Animated, the follow bones take the skeleton's pose and carry the
/// bodies along, out of the world; as a ragdoll, the bodies are in the world and the view bones lay their poses
/// on the skeleton.
class EnemyBonesFacade : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    void SetActiveViewBones();
    void SetActivePhysicalBones(engine::Vec2 velocity);

private:
    engine::Ref<engine::GameObject> _physicsRoot;
    engine::Ref<engine::GameObject> _viewRoot;
    engine::Ref<engine::GameObject> _followBonesRoot;
    engine::Ref<EnemyMainBone> _mainBone;
    std::vector<engine::Ref<EnemyBoneBase>> _viewBones;
    std::vector<engine::Ref<EnemyBoneBase>> _physicsBones;
    std::vector<engine::Ref<EnemyBoneBase>> _followBones;
};

}  // namespace tarvelo::pellix
