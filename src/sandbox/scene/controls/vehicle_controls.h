#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class AudioSystem;
class BaseButton;

/// The two buttons that tilt a vehicle.
class VehicleRotationInput : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// 1 while the left one is held, -1 while the right one is, and 0 once either is let go.
    float Direction() const { return _direction; }

private:
    void OnStart() override;

    engine::Ref<BaseButton> _left;
    engine::Ref<BaseButton> _right;
    float _direction = 0;
};

/// The pedals.
class VehicleControllButtons : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(AudioSystem& audioSystem);

    /// Its x is 1 on the gas, -1 on the brake, and 0 once either is let go.
    engine::Vec2 Direction() const { return _direction; }
    void SetDirection(engine::Vec2 direction) { _direction = direction; }

private:
    engine::Ref<BaseButton> _accelerate;
    engine::Ref<BaseButton> _deccelerate;
    engine::Vec2 _direction;
};

}  // namespace tarvelo::sandbox
