#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class LineRenderer;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Draws a piston's rod, from its own object to the plate. The line must be `local`.
class HydraulicPistonAnimate : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> _upperPlate;
};

/// Leads a body to where its own object is, in each physics step, so that the body pushes what is in the way.
class SetPosition : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFixedUpdate() override;

    engine::Ref<engine::RigidBody> _targetObject;
};

}  // namespace tarvelo::sandbox
