#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// Shakes the scene's virtual camera. A new shake takes the place of a running one, so they never add up.
class CameraShakerCommon : public engine::Component {
public:
    /// The scene's first one; empty in a scene without any.
    static engine::Ref<CameraShakerCommon> Instance();

    void Describe(engine::Fields& fields) override;

    void Shake() { Shake(_shakeMulti); }
    void Shake(float multiValue);

private:
    void OnCreate() override;

    engine::Routine HoldAndFade(float multiValue);
    void SetStrength(float multiValue) const;

    engine::Ref<engine::VirtualCamera> _camera;
    float _shakeTime = 0.5F;
    float _shakeFrequancy = 0.1F;
    float _shakeAmplitude = 0.2F;
    float _shakeMulti = 4;
    engine::Ref<engine::Coroutine> _shakeCoroutine;
};

}  // namespace tarvelo::shell
