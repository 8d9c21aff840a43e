#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::pellix {

/// Feels for the ground: casts a box of `size` from `raycastOrigin`, along and as far as `direction`.
class GroundedService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsGrounded();

private:
    engine::LayerMask _mask;
    engine::Ref<engine::GameObject> _raycastOrigin;
    engine::Vec2 _direction;
    engine::Vec2 _size{1, 1};

    // Asked every frame of a standing enemy, so its cast needs a place of its own.
    static constexpr int _hitsCount = 10;
    std::array<engine::RayHit, _hitsCount> _hits;
};

}  // namespace tarvelo::pellix
