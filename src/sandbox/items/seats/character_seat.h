#pragma once

#include "sandbox/characters/seat_place.h"

namespace tarvelo::sandbox {

class Character;

/// A place that knows who is in it. If it is destroyed under its occupant, it puts the occupant out first.
class CharacterSeat : public SeatPlace {
public:
    /// The seat is free by then.
    engine::Event<CharacterSeat&> OnRemoveCharacter;

    bool IsBusy() const { return static_cast<bool>(_currentCharacter); }
    engine::Ref<Character> CurrentCharacter() const { return _currentCharacter; }
    virtual bool DriverSeat() const { return false; }

    void PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) override;
    void RemoveCharacter(float duration) override;

    /// Asks the occupant to leave, if there is one.
    virtual void Vacate() const;

private:
    void OnDestroy() override { Vacate(); }

    engine::Ref<Character> _currentCharacter;
};

/// Between the plates of a press, where nothing holds the victim.
class HydraulicPressSeatPlace : public CharacterSeat {
public:
    SeatKind Kind() const override { return SeatKind::Press; }
};

/// The straps of a backpack.
class BackpackPlace : public CharacterSeat {
public:
    SeatKind Kind() const override { return SeatKind::Backpack; }
    void Vacate() const override;
};

/// A vehicle or a machine, as the buttons of its seats see it.
class ISeating {
public:
    virtual ~ISeating() = default;

    virtual bool HaveFreePlace() const = 0;

    /// The seat must be one of its own, and free.
    virtual void SeatCharacter(Character& character, CharacterSeat& seat) = 0;
};

}  // namespace tarvelo::sandbox
