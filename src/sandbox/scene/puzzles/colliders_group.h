#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// The parts of one character, which pass through each other and through whatever is added to them.
/// Without a list of `colliders`, they are those under its object.
class DisableCollision2dForCollidersGroup : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void InitializeCollidersFromParent();
    void AddCollider(engine::Collider& collider) const;

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace tarvelo::sandbox
