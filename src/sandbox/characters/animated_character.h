#pragma once

#include <memory>

#include "sandbox/characters/base_character.h"
#include "sandbox/core/motion_state.h"

namespace tarvelo::sandbox {

/// Stands, with its bones under the animation's control.
class CharacterStayState : public State {
public:
    bool FastEnter = true;

    explicit CharacterStayState(BaseCharacter& character) : _character(character) {}

    void Enter() override;

private:
    BaseCharacter& _character;
};

class CharacterDeathState : public State {
public:
    explicit CharacterDeathState(BaseCharacter& character) : _character(character) {}

    void Enter() override { _character.SetBonesActive(false); }

private:
    BaseCharacter& _character;
};

/// A character that is no puppet. It can be dragged while it lives, and stands again once it has lain still for
/// a while. Whoever places one constructs it.
class AnimatedCharacter : public BaseCharacter {
public:
    void Describe(engine::Fields& fields) override;

    using BaseCharacter::Construct;
    void Construct(engine::Ref<CameraConverter> cameraConverter);
    void Init() override;

    bool OnTryBeginDrag(engine::RigidBody& body) override;
    void OnDrop() override;
    void OnDead() override { _stateMachine.ChangeState(_death); }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    bool IsDead() const { return _stateMachine.State().Get() == &_death; }
    bool LiesStill() const;

    DragData _drag;

    engine::Ref<CameraConverter> _cameraConverter;
    CharacterStayState _stayState{*this};
    CharacterDeathState _death{*this};
    std::unique_ptr<MotionState> _dragState;
    float _layTimeAfterDrop = 0;
};

}  // namespace tarvelo::sandbox
