#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/pointer.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::pellix {

class Character;

/// `Catch` lasts only for the release in which the gravity gun takes hold of something.
enum class InputState { Disable, Enable, Hold, Catch };

/// Turns a finger on the surface that it sits on into the character's aim, and the finger's lifting into a shot.
class PlayerInput : public engine::Component, public engine::IPressListener, public engine::IDragListener {
public:
    // With the finger's place in the world, before the character hears of it.
    engine::Event<engine::Vec2> PointerDown;
    engine::Event<engine::Vec2> PointerDrag;
    engine::Event<> PointerUp;

    /// Lifts whatever block the last character left.
    void Construct(Character& character, engine::Camera& camera);

    /// Disabling it under a finger ends the aim without a shot.
    void ChangeState(InputState state);
    /// Suspends all handling, and leaves the state as it is.
    void SetBlock(bool isBlocked) { _isBlocked = isBlocked; }
    /// A finger is down and aiming.
    bool IsHolding() const { return _state == InputState::Hold && !_isBlocked; }

private:
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnLateUpdate() override;

    engine::Ref<Character> _character;
    engine::Ref<engine::Camera> _mainCamera;
    InputState _state = InputState::Disable;
    engine::Vec2 _lastPointerPosition;
    bool _isBlocked = false;
};

}  // namespace tarvelo::pellix
