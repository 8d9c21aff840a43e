/*
 * Binds the seat point, which a seat's content has to supply.
 */
#include "sandbox/characters/seat_place.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

void SeatPlace::Describe(engine::Fields& fields) { fields.Required("seatPoint", _seatPoint); }

}  // namespace tarvelo::sandbox
