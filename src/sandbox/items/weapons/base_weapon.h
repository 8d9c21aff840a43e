#pragma once

#include <memory>
#include <vector>

#include "engine/content/actions.h"
#include "engine/content/config.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/motion_state.h"
#include "sandbox/core/pushable.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::engine {
class AudioSource;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;
class ObjectRotator;
class VisualRotator;
struct BaseInputConfig;

/// What weapons for the hands and weapons on a stand share: they face a side, attack, and can be dragged.
/// A weapon gets `Construct` and then `Init`. One with `autoInit` brings its own data, and so can be put into a level.
class BaseWeapon : public TarveloEntity, public IDragAndDrop, public IPushable {
public:
    void Describe(engine::Fields& fields) override;

    /// Also constructs the weapon's buttons and spawners.
    void Construct(sandbox::GameComponets& gameComponets) override;

    /// Only the first call counts.
    void Init();

    virtual void StartAttack() {}
    virtual void StopAttack() {}

    /// The controls to show while the player uses it.
    engine::Config<BaseInputConfig> InputConfig() const { return _inputConfig; }
    engine::Ref<engine::RigidBody> SelfRigidbody() const { return _body; }

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override {}
    bool TryDrag() override { return true; }
    void Push(engine::RigidBody& body, engine::Vec2 direction, float force) override;

protected:
    virtual void OnInit() = 0;

    void OnUpdate() override { _stateMachine.Forward(&State::Update); }

    bool Inited() const { return _inited; }
    void RotateVFX() const;
    void BeginDrag(std::unique_ptr<MotionState> drag);

    bool _autoInit = false;
    engine::Ref<ObjectRotator> _objectRotator;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<BaseButton> InteractButton;
    DragData _drag;
    engine::Actions _onDrag;
    engine::Actions _onDrop;
    StateMachine _stateMachine;

private:
    void OnStart() override;
    void OnFixedUpdate() override { _stateMachine.Forward(&State::PhysicsUpdate); }

    engine::Ref<engine::RigidBody> _body;  // none on a gun that is part of a vehicle
    engine::Config<BaseInputConfig> _inputConfig;
    std::vector<engine::Ref<VisualRotator>> _visualFlips;
    sandbox::DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;

    std::unique_ptr<MotionState> _dragState;
    bool _inited = false;
};

}  // namespace tarvelo::sandbox
