#pragma once

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Animator;
class Skeleton;
}  // namespace tarvelo::engine

namespace tarvelo::pellix {

class EnemyBonesFacade;
class IkDisabler;

/// The two clips of a struck hostage: dazed on its feet, and what the limbs do that no body moves.
class HostageMonsterAnimator : public engine::Component, public shell::IInitializable {
public:
    void Initialize() override;
    void PlayIdle() const;
    void PlayDeath() const;

private:
    engine::Ref<engine::Animator> _animator;
};

/// The struck form of a hostage: it stands dazed, its bodies out of the world, until it is made a ragdoll.
class HostageMonster : public engine::Component, public shell::IInitializable, public shell::IActivable {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void Hide() const;
    void Show() const;
    void ActivateRagdoll() const;

private:
    engine::Ref<EnemyBonesFacade> _bonesFacade;
    engine::Ref<HostageMonsterAnimator> _animator;
    engine::Ref<IkDisabler> _ikDisabler;
    engine::Ref<engine::Skeleton> _renderer;
};

}  // namespace tarvelo::pellix
