#pragma once

#include "sandbox/scene/puzzles/level_end_conditions.h"

namespace tarvelo::sandbox {

class Character;
class FingerFollowInput;
class IInputListener;

/// Has the shooter aim at the finger while it is down, and fire when it is lifted.
class CharacterFingerControl : public engine::Component,
                               public IPuzzleLevelWinReaction,
                               public IPuzzleLevelLoseReaction,
                               public IPuzzleLevelReviveReaction {
public:
    void Describe(engine::Fields& fields) override;

    void OnLevelWin() override { Dismiss(); }
    void OnLevelLose() override { Dismiss(); }
    void OnRevive() override { ListenSoon(); }

private:
    void OnEnable() override { ListenSoon(); }
    void OnDisable() override { StopListening(); }

    void ListenSoon();
    void Listen();
    void StopListening();
    void Dismiss();

    void StartAiming() const;
    void Aim() const;
    void StopAiming() const;
    void Fire() const;

    engine::Ref<Character> _character;
    engine::Ref<engine::GameObject> _characterPosition;  // what the aim is measured from
    engine::Ref<engine::GameObject> _aim;                // marks the point
    engine::Ref<FingerFollowInput> _input;

    engine::Ref<IInputListener> _listener;
};

}  // namespace tarvelo::sandbox
