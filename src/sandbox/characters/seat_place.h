#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class PuppetMaster2D;

/// Decides which state a character takes up in a place.
enum class SeatKind { Vehicle, Chair, Press, Backpack };

/// A place that holds a character. The character anchors its own puppet at the seat point, and then tells the seat.
class SeatPlace : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual SeatKind Kind() const = 0;

    /// Where the hips go. The pose leans with it.
    engine::Ref<engine::GameObject> SeatPoint() const { return _seatPoint; }

    /// `duration` is the time that the character takes to sit down, or to get out.
    virtual void PlaceCharacter(BaseCharacter& /*character*/, PuppetMaster2D& /*puppet*/, float /*duration*/) {}
    virtual void RemoveCharacter(float /*duration*/) {}

private:
    engine::Ref<engine::GameObject> _seatPoint;
};

}  // namespace tarvelo::sandbox
