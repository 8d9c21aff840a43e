#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class Character;
class SignalBus;

/// Base of what stands for one side of the game in the scene.
class BaseUnit : public engine::Component {
public:
    virtual void Init() {}

protected:
    BaseUnit() = default;
};

/// Stands for the player while they steer a character, and tells the level when that one dies.
class Player : public BaseUnit {
public:
    void Construct(engine::Ref<SignalBus> signalBus) { _signalBus = signalBus; }
    void Setup(engine::Ref<engine::GameObject> mainBody, engine::Ref<Character> character);

    void OnPlayerDie() const;

private:
    engine::Ref<SignalBus> _signalBus;
    engine::Ref<engine::GameObject> _mainBody;
    engine::Ref<Character> _character;
};

}  // namespace tarvelo::sandbox
