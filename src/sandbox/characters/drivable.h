#pragma once

#include "engine/content/config.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::sandbox {

class StaticWeapon;
struct BaseInputConfig;
struct CameraConfig;

/// A vehicle as its rider and the player's controls see it.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    /// Carries the body whose speed the camera watches.
    virtual engine::GameObject& SelfTransform() const = 0;
    virtual engine::Config<BaseInputConfig> InputConfig() const = 0;
    virtual engine::Config<sandbox::CameraConfig> CameraConfig() const = 0;

    /// The gun that its driver works, if it has one.
    virtual engine::Ref<sandbox::StaticWeapon> StaticWeapon() const { return nullptr; }

    virtual void InputAim(engine::Vec2 /*direction*/) {}
    virtual void InputMovement(engine::Vec2 /*direction*/) {}
    virtual void InputRotation(float /*direction*/) {}
};

}  // namespace tarvelo::sandbox
