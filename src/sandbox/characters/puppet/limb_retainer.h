#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

/// Takes a seated puppet's legs out of the simulation, so that they ride on its hips instead of snagging the vehicle.
class LimbRetainer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Execute() const;
    void Cancel() const;

private:
    engine::Ref<engine::GameObject> _defaultTransform;
    engine::Ref<engine::GameObject> _bodyDown;
    std::vector<engine::Ref<engine::RigidBody>> _legs;
};

}  // namespace tarvelo::sandbox
