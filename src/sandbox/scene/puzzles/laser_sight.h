#pragma once

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::engine {
class LineRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A beam along its object's x axis, with a dot on the first thing that it meets.
class LaserSight : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    float Reach() const;

    engine::Ref<engine::LineRenderer> _beam;  // in local space
    engine::Ref<engine::GameObject> _dot;
    engine::LayerMask _layers;
    float _range = 30;
};

}  // namespace tarvelo::sandbox
