#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

/// Something more that a bone of the rig does while it is in use.
class EnemyBoneComponent : public engine::Component, public shell::IInitializable, public shell::IActivable {};

/// Puts another bone, every physics step, where its own object is. Once activated it does so whenever its object is
/// active, until it is deactivated.
class EnemyBoneTransformProvider : public EnemyBoneComponent {
public:
    void Initialize() override {}
    void Activate() override;
    void Deactivate() override;
    void SetTrackableBone(engine::Ref<engine::GameObject> bone) { _bone = bone; }

private:
    void OnEnable() override;
    engine::Routine Provide();

    engine::Ref<engine::GameObject> _bone;
    engine::Ref<engine::Coroutine> _coroutine;
    bool _isActive = false;
};

/// A bone of the rig of a struck hostage, with the `EnemyBoneComponent`s on its object.
class EnemyBoneBase : public engine::Component, public shell::IInitializable, public shell::IActivable {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    std::vector<engine::Ref<EnemyBoneComponent>> _extraComponents;
};

/// A bone that lays its pose on the drawn skeleton.
class EnemyViewBone : public EnemyBoneBase {};

/// A body of the ragdoll, which moves its view bone. As it falls, it hits what it meets.
class EnemyPhysicsBone : public EnemyBoneBase {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::GameObject> _pairBone;
    engine::Ref<EnemyBoneTransformProvider> _provider;
};

/// A bone that takes the drawn skeleton's pose, and moves its body with it.
class EnemyFollowBone : public EnemyBoneBase {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    engine::Ref<engine::GameObject> _physicsBone;
    engine::Ref<EnemyBoneTransformProvider> _provider;
};

}  // namespace tarvelo::pellix
