#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class LineRenderer;
}

namespace tarvelo::pellix {

class PlayerInput;

/// The path that a finger draws. It starts only where a ray from the press, along `direction`, meets `layer`.
/// The line stays until the next path.
class ProjectilePath : public engine::Component {
public:
    /// With at least two points.
    engine::Event<const std::vector<engine::Vec2>&> PathCompleted;

    void Describe(engine::Fields& fields) override;
    void Construct(PlayerInput& input);

    void ProhibitDrawing() { _canDraw = false; }

private:
    void OnPress(engine::Vec2 point);
    void OnDrag(engine::Vec2 point);
    void OnRelease();

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> _fingerPoint;  // with the effect that follows the finger
    float _raycastDistance = 10;
    engine::LayerMask _layer;
    engine::Vec2 _direction;

    std::vector<engine::Vec2> _points;
    bool _isActive = false;
    bool _canDraw = true;
};

}  // namespace tarvelo::pellix
