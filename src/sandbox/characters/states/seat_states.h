#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "sandbox/characters/states/puppet_rig.h"
#include "sandbox/core/state.h"

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::sandbox {

class ExitVehicleButton;
class IVehicle;
class SeatPlace;

/// What all seats have in common: the puppet is weightless and anchored at the seat point, and does not feel for
/// the ground.
class PuppetSeatState : public State {
public:
    /// The player has asked this character to get out.
    engine::Event<> AutoExit;

    PuppetSeatState(const PuppetRig& rig, float seatDownDuration) : _rig(rig), _seatDownDuration(seatDownDuration) {}

    void Construct(engine::Ref<ExitVehicleButton> exitButton) { _exitButton = exitButton; }
    void Initialize(engine::Ref<SeatPlace> seatPlace) { _seatPlace = seatPlace; }

protected:
    enum class Legs { Free, Fixed };

    void SitDown(Legs legs);
    void StandUp(Legs legs);
    void ReleasePuppet(Legs legs) const;

    PuppetRig _rig;

private:
    float _seatDownDuration;
    engine::Ref<ExitVehicleButton> _exitButton;
    engine::Ref<SeatPlace> _seatPlace;
};

/// Rides a vehicle, and hands the input on to it.
class PuppetVehicleState : public PuppetSeatState {
public:
    using PuppetSeatState::PuppetSeatState;

    void Initialize(engine::Ref<IVehicle> vehicle, engine::Ref<SeatPlace> seatPlace);
    engine::Ref<IVehicle> Vehicle() const { return _vehicle; }

    void Enter() override;
    void Exit() override;
    void InputVelocity(engine::Vec2 input) override;
    void InputAim(engine::Vec2 input) override;

private:
    engine::Ref<IVehicle> _vehicle;
};

/// Sits in the electric chair. It convulses while the current flows.
class PuppetChairState : public PuppetSeatState {
public:
    using PuppetSeatState::PuppetSeatState;

    void Enter() override;
    void Exit() override;

    /// While the current flows.
    bool IsDamageOn() const { return _isDamageOn; }
    void OnDamageStart();
    void OnDamageStoped();

private:
    bool _isDamageOn = false;
};

/// Is put into the hydraulic press, and soon let go of there, so that the plates can push it about.
class PuppetPressState : public PuppetSeatState {
public:
    PuppetPressState(const PuppetRig& rig, float seatDownDuration, shell::ICoroutine& coroutine)
        : PuppetSeatState(rig, seatDownDuration), _coroutine(coroutine) {}

    void Enter() override;
    void Exit() override;

private:
    engine::Routine ReleaseSoon();

    shell::ICoroutine& _coroutine;
    engine::Ref<engine::Coroutine> _release;
};

/// Wears the piston backpack, which takes the place of a weapon.
class PuppetBackpackState : public EquipmentState {
public:
    explicit PuppetBackpackState(const PuppetRig& rig) : _rig(rig) {}

    void Initialize(engine::Ref<SeatPlace> backpackPlace) { _backpackPlace = backpackPlace; }

    void Enter() override;
    void Exit() override;

private:
    void StandFreely() const;

    PuppetRig _rig;
    engine::Ref<SeatPlace> _backpackPlace;
};

}  // namespace tarvelo::sandbox
