#pragma once

#include "engine/core/random.h"

namespace tarvelo::driver {

class Driver;

/// The move that a player who has got the hang of a mode makes, with a hand that is never quite steady: an aim from
/// the shoulders let go, a knife's way drawn over the wall, a gravity gun's pull and throw, a tank's shot at the
/// enemy, a held finger on the nearest walker, a drone pulled back and let go, a tap as the sight sweeps over an
/// enemy. It makes one such move if the scene in play has one and is ready for it, and says whether it did.
bool TryAKnack(Driver& player, engine::RandomSource& random);

}  // namespace tarvelo::driver
