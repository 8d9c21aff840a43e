#pragma once

#include <optional>
#include <vector>

#include "sandbox/characters/drivable.h"
#include "sandbox/characters/look_side.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/items/seats/character_seat.h"
#include "sandbox/items/vehicles/vehicle_states.h"

namespace tarvelo::engine {
class AudioSource;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class AIEnemyTarget;
class Bullet;
class VehicleTriggerHolder;
struct SoundConfig;

/// A vehicle that characters get into. It idles, is driven from its driver's seat, or is carried by the finger.
/// Once dropped it idles, even with a driver aboard. Content starts from sandbox/items/vehicles/drivable.
class BaseVehicleLogic : public TarveloEntity,
                         public IDragAndDrop,
                         public ISpawnBlocker,
                         public IVehicle,
                         public ISeating {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    engine::Ref<engine::RigidBody> RigidBody2D() const { return _rigidBody2D; }
    engine::Ref<engine::GameObject> Bonnet() const { return _bonnet; }
    const WheelJoints& WheelJoint2Ds() const { return _wheels; }
    bool HasDestructed() const { return _hasDestructed; }

    bool HaveFreePlace() const override;
    void SeatCharacter(Character& character, CharacterSeat& seat) override;

    /// Puts everyone out.
    void RemoveCharacter() const;

    /// Kills everyone aboard. A vehicle that is not in the `Pool` is the level's own, and raises `CarDestroyed`.
    void OnDestructed();

    engine::GameObject& SelfTransform() const override { return Object(); }
    engine::Config<BaseInputConfig> InputConfig() const override { return _inputConfig; }
    engine::Config<sandbox::CameraConfig> CameraConfig() const override { return _cameraConfig; }
    engine::Ref<sandbox::StaticWeapon> StaticWeapon() const override { return _staticWeapon; }
    void InputAim(engine::Vec2 direction) override { _aimDirection = direction; }
    void InputMovement(engine::Vec2 direction) override { _stateMachine.Forward(&State::InputVelocity, direction); }

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override {}
    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override { _stateMachine.ChangeState(*_idleState); }

protected:
    /// Runs once, at the first `Construct`.
    virtual void Init();

    /// Someone has got in or out, at any seat.
    virtual void OnEnter() {}
    virtual void OnExit() {}

    engine::Vec2 AimDirection() const { return _aimDirection; }

    /// Lets one of its own shots fly through the vehicle and those aboard.
    void SpareFrom(Bullet& bullet) const;

private:
    void OnFixedUpdate() override { _stateMachine.Forward(&State::PhysicsUpdate); }

    void MountWeapon();
    void StartEngine(float seatDownDuration);
    void StopEngine();
    void OnRemoveCharacter(CharacterSeat& seat);

    LookSide _lookSide = LookSide::Right;
    float _speed = 0;
    float _acceleration = 0;
    engine::Config<BaseInputConfig> _inputConfig;
    engine::Config<sandbox::CameraConfig> _cameraConfig;
    engine::Config<SoundConfig> _startCarSound;
    engine::Config<SoundConfig> _stopCarSound;
    engine::Config<SoundConfig> _driveCarSound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::RigidBody> _rigidBody2D;
    WheelJoints _wheels;
    std::vector<engine::Ref<CharacterSeat>> _seatPlaces;
    engine::Ref<VehicleTriggerHolder> _vehicleTriggerHolder;
    engine::Ref<AIEnemyTarget> _aiEnemyTarget;
    engine::Ref<sandbox::StaticWeapon> _staticWeapon;
    engine::Ref<engine::GameObject> _bonnet;  // goes when the vehicle breaks
    sandbox::DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;
    DragData _drag{.Damping = 10, .Linear = 8};

    StateMachine _stateMachine;
    std::optional<IdleVehicleState> _idleState;
    std::optional<MoveVehicleState> _moveState;
    std::optional<CarriedVehicleState> _carriedState;
    engine::Ref<engine::Tween> _carSound;
    engine::Ref<engine::Tween> _carMoveState;
    engine::Vec2 _aimDirection;
    bool _hasDestructed = false;
};

}  // namespace tarvelo::sandbox
