#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::sandbox {

/// Feels for the ground under a walker, and for what is in its way.
class EnvironmentDetector {
public:
    void Describe(engine::Fields& fields);

    bool CheckGround() const { return Hits({0, -1}, _groundCheckDistance); }

    /// Looks along the ground, as it walks, however high or low the destination is.
    bool HasObstacle(engine::Vec2 destination) const;

private:
    bool Hits(engine::Vec2 direction, float distance) const;

    engine::Ref<engine::GameObject> _raycastPoint;
    engine::LayerMask _layerMask;
    float _distance = 0;
    float _groundCheckDistance = 0;
};

}  // namespace tarvelo::sandbox
