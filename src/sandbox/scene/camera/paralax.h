#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Camera;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class CameraConverter;

/// A layer of scenery that goes along with the camera by a part of its way, and so seems far off.
class Paralax : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const CameraConverter& cameraConverter);

private:
    void Follow();

    float _speed = 0.5F;  // 1 is as far away as the sky
    engine::Ref<engine::Camera> _camera;
    float _offset = 0;
};

}  // namespace tarvelo::sandbox
