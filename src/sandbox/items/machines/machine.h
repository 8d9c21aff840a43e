#pragma once

#include <vector>

#include "sandbox/characters/look_side.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/items/seats/character_seat.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

class BaseButton;

/// Something that takes in a character, and then works on it for as long as its button is held.
class Machine : public TarveloEntity, public ISeating {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

protected:
    /// Runs once, at the first `Construct`.
    virtual void Init();

    /// These two take turns, and come only while the button is offered.
    virtual void OnDamageOn() = 0;
    virtual void OnDamageOff() = 0;

    void OfferButton();

    /// A finger that still holds it counts as lifted.
    void RetireButton();

    /// The button is held.
    bool IsDamageOn() const { return _isDamageOn; }

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<BaseButton> _damageButton;

private:
    void SetHeld(bool isHeld);

    bool _isOffered = false;
    bool _isDamageOn = false;
};

/// A machine that stands itself up to take its victim, and then stays put until the victim has left.
class StandingMachine : public Machine {
public:
    void Describe(engine::Fields& fields) override;

    bool HaveFreePlace() const override;
    void SeatCharacter(Character& character, CharacterSeat& seat) override;

protected:
    void Init() override;

    virtual void OnSeated() {}
    virtual void OnRemoveCharacter();

    /// Empty while nobody is in it.
    engine::Ref<Character> CurrentCharacter() const { return _currentCharacter; }

private:
    void TakeIn(engine::Ref<Character> character, CharacterSeat& seat);

    std::vector<engine::Ref<CharacterSeat>> _seatPlaces;
    LookSide _lookSide = LookSide::Right;
    engine::Ref<Character> _currentCharacter;
};

}  // namespace tarvelo::sandbox
