#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class Character;
class ReviveSystem;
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
    void Construct(SignalBus& signalBus, ReviveSystem& reviveSystem);
    void Setup(engine::Ref<engine::GameObject> mainBody, engine::Ref<Character> character);

    void OnPlayerDie() const;

private:
    void AwaitRevive() const;

    engine::Ref<SignalBus> _signalBus;
    engine::Ref<ReviveSystem> _reviveSystem;
    engine::Ref<engine::GameObject> _mainBody;
    engine::Ref<Character> _character;
};

}  // namespace tarvelo::sandbox
