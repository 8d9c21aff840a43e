#pragma once

#include <optional>

#include "sandbox/core/draggable.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/items/vehicles/vehicle_states.h"

namespace tarvelo::sandbox {

/// A body on wheels that drives by itself, at one speed.
class Vehicle : public TarveloEntity, public IDragAndDrop {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    /// Negative for the right, and anything else for the left.
    void SetDirection(int direction);

    /// Degrees a second. The sign is the direction's.
    void SetSpeed(float speed);

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override {}
    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override { _stateMachine.ChangeState(_idleState); }

private:
    void OnFixedUpdate() override { _stateMachine.Forward(&State::PhysicsUpdate); }

    void Initialize();

    int _moveDirection = 1;
    float _speed = 0;
    WheelJoints _wheels;
    engine::Ref<engine::RigidBody> _rigidBody;
    sandbox::DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;
    DragData _drag;

    StateMachine _stateMachine;
    IdleState _idleState;
    std::optional<CarriedVehicleState> _carriedState;
};

}  // namespace tarvelo::sandbox
