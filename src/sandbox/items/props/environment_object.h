/*
 * Declares a prop that rests or is carried, with drag, drop and push offered through two
 * interfaces and its motion left to a rigid body. Both update hooks just forward to the state
 * machine, so the current state decides what happens in a frame or a physics step. The idle state
 * lives as long as the prop, while the motion state exists from TryBeginDrag to Drop.
 */
#pragma once

#include <optional>

#include "engine/content/config.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/motion_state.h"
#include "sandbox/core/pushable.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/items/props/material_type.h"

namespace tarvelo::sandbox {

class DestructibleObstacle;
struct BaseData;

/// A prop: a loose body that the finger can carry and throw.
class EnvironmentObject : public TarveloEntity, public IDragAndDrop, public IPushable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    /// The entry that it was spawned from; empty for one that a level placed.
    engine::Config<BaseData> Data() const { return _data; }
    void SetData(engine::Config<BaseData> data) { _data = data; }

    engine::Ref<engine::RigidBody> RigidBody() const { return _rigidBody; }
    sandbox::MaterialType MaterialType() const { return _materialType; }

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override {}
    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    // The motion state does the carrying in the updates, so there is nothing to do here but agree.
    bool TryDrag() override { return true; }
    void Drop() override;

    void Push(engine::RigidBody& body, engine::Vec2 direction, float force) override;

private:
    void OnUpdate() override { _stateMachine.Forward(&State::Update); }
    void OnFixedUpdate() override { _stateMachine.Forward(&State::PhysicsUpdate); }

    // Required by Describe, so it is used without a null check; the two references below are
    // optional and are checked.
    engine::Ref<engine::RigidBody> _rigidBody;
    engine::Ref<TarveloEntity> _childrenLogic;  // an entity inside it, which it constructs
    engine::Ref<DestructibleObstacle> _destructibleObstacle;
    sandbox::MaterialType _materialType = sandbox::MaterialType::None;
    sandbox::DragAndDropAttribute _dragAndDropAttribute = sandbox::DragAndDropAttribute::None;
    DragData _drag;
    bool _zeroVelocityAfterDrop = false;

    engine::Config<BaseData> _data;
    StateMachine _stateMachine;
    IdleState _idleState;
    // Empty except during a drag. The machine refers to it then, so leave the state before
    // resetting or replacing it.
    std::optional<MotionState> _motionState;
};

}  // namespace tarvelo::sandbox
