#pragma once

#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
class LineRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

/// The laser sight: from the muzzle along the line of fire, bending on the surfaces that bullets glance off.
class AimRayHandler {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::GameObject> shootPoint, engine::Ref<engine::GameObject> shootDirection);

    void Aim();
    void Update() { Aim(); }
    void SetPoints(engine::Vec2 end);
    engine::Ref<engine::LineRenderer> LineOfSight() const { return _lineOfSight; }

private:
    int _reflections = 3;
    float _maxRayDistance = 1;
    engine::LayerMask _layerDetection = engine::LayerMask::All();
    engine::LayerMask _obstacleLayer;
    float _totalLenght = 30;
    engine::Ref<engine::LineRenderer> _lineOfSight;

    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
};

}  // namespace tarvelo::velkin
