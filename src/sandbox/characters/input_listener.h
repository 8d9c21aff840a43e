#pragma once

#include "engine/content/config.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class IVehicle;
class PickableWeapon;
struct BaseInputConfig;

/// The body that the player's controls or an enemy's brain steer. Directions are as a stick gives them.
class IInputListener {
public:
    virtual ~IInputListener() = default;

    virtual engine::Event<BaseCharacter&>& OnDie() = 0;

    /// What it holds, if anything.
    virtual engine::Ref<sandbox::PickableWeapon> PickableWeapon() const = 0;

    /// Empty when its hands are free again.
    virtual engine::Event<engine::Ref<sandbox::PickableWeapon>>& OnChangeWeapon() = 0;

    /// Empty on leaving any kind of seat.
    virtual engine::Event<engine::Ref<IVehicle>>& OnChangeVehicle() = 0;

    /// With the controls to show in a chair or a press.
    virtual engine::Event<engine::Config<BaseInputConfig>>& ChairSited() = 0;

    virtual void SetUnderPlayerControll(bool value) = 0;
    virtual void InputMovement(engine::Vec2 direction) = 0;
    virtual void InputAim(engine::Vec2 direction) = 0;
    virtual void LookAt(float lookSide) = 0;
    virtual void MakeOneAttack() = 0;
    virtual void StartAttack() = 0;
    virtual void StopAttack() = 0;
    virtual void DropWeapon() = 0;
    virtual void Jump() = 0;
};

}  // namespace tarvelo::sandbox
