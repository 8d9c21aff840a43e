#pragma once

#include "sandbox/items/interaction/weapon_interaction.h"

namespace tarvelo::sandbox {

class CharacterSeat;
class ISeating;

/// The area in which a vehicle or a machine offers its free places. Switching it off takes its buttons away.
class SeatInteraction : public InteractionArea {
public:
    void Describe(engine::Fields& fields) override;

    /// Seats the visitor, if that can still be done.
    void OfferSeat(CharacterSeat& seat) const;

private:
    void OnDisable() override { Withdraw(); }
    bool IsAvailable() const override;

    engine::Ref<ISeating> _seating;
};

/// The button of one seat. It stays away while the seat is taken.
class SeatInteractionButton : public HoveringButton {
public:
    void Describe(engine::Fields& fields) override;
    void Show() override;

private:
    void OnClick() override;

    engine::Ref<CharacterSeat> _seatPoint;
    engine::Ref<SeatInteraction> _interaction;
};

class VehicleInteraction : public SeatInteraction {};
class ElectroChairInteraction : public SeatInteraction {};
class HydraulicPressInteraction : public SeatInteraction {};
class BackpackInteraction : public SeatInteraction {};

class VehicleInteractionButton : public SeatInteractionButton {};
class ChairInteractionButton : public SeatInteractionButton {};
class HydraulicPressInteractionButton : public SeatInteractionButton {};
class BackpackInteractionButton : public SeatInteractionButton {};

}  // namespace tarvelo::sandbox
