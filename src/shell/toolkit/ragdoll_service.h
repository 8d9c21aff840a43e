#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Animator;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// Switches a rigged body between being posed by its animator and falling as a ragdoll.
class RagdollService : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    /// May be empty.
    engine::Ref<engine::Animator> Animator() const { return _animator; }

    void SetPhysical(bool isPhysical);

    /// Keeps the rig's colliders from hitting each other. Does nothing before `Initialize`.
    void SetIgnoreColliders() const;

private:
    bool _isPhysicalByDefault = false;
    bool _canPhysicle = true;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::RigidBody>> _bodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::optional<SetupOwnCollidersIgnor> _collidersIgnor;
};

}  // namespace tarvelo::shell
