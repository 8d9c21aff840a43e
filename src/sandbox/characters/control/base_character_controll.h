#pragma once

#include "engine/core/game_object.h"
#include "sandbox/characters/input_listener.h"

namespace tarvelo::sandbox {

/// Something that steers a character: the player's controls, or a brain.
class BaseCharacterControll : public engine::Component {
public:
    virtual void Init() { InputListener = Object().GetComponentInChildren<IInputListener>(); }
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

protected:
    engine::Ref<IInputListener> InputListener;
};

}  // namespace tarvelo::sandbox
