#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

/// Shakes its own object, which is a camera's or holds one.
class CameraShake : public engine::Component {
public:
    /// The first one created, for as long as it lives.
    static engine::Ref<CameraShake> Instance();

    /// Only the whole part of `frequancy` counts.
    void Shake(float time, float frequancy, float amplitude);

private:
    void OnCreate() override;
};

}  // namespace tarvelo::shell
