#pragma once

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"

namespace tarvelo::pellix {

/// Feels for the ground: casts a box of `size` from `raycastOrigin`, along and as far as `direction`.
class GroundedService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsGrounded() const;

private:
    engine::LayerMask _mask;
    engine::Ref<engine::GameObject> _raycastOrigin;
    engine::Vec2 _direction;
    engine::Vec2 _size{1, 1};
};

}  // namespace tarvelo::pellix
