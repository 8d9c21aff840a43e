#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

class BaseVehicleLogic;
class VehicleInteraction;

/// A trigger that feels the solid colliders of some layers, however many it touches at once.
class GroundSensor : public engine::Component {
protected:
    explicit GroundSensor(engine::LayerMask ground) : _ground(ground) {}

    virtual void OnTouchChanged(bool isTouching) = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::LayerMask _ground;
    std::vector<engine::Ref<engine::Collider>> _touched;
};

/// The roof of a bike. While that is on the ground, the bike has no rider and offers no seat.
class BikeHorizontHandler : public GroundSensor {
public:
    BikeHorizontHandler();

    void Describe(engine::Fields& fields) override;

private:
    void OnTouchChanged(bool isTouching) override;

    engine::Ref<BaseVehicleLogic> _baseVehicleLogic;
    engine::Ref<VehicleInteraction> _interactButton;
};

/// Raises dust while a wheel is on the ground.
class WheelsParticleHandler : public GroundSensor {
public:
    WheelsParticleHandler();

    void Describe(engine::Fields& fields) override;

private:
    void OnTouchChanged(bool isTouching) override;

    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace tarvelo::sandbox
