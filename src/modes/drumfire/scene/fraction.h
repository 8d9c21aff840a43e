#pragma once

#include "shell/toolkit/typed_entity.h"

namespace tarvelo::drumfire {

/// The side of a tank, and the kind of every presenter of the duel.
enum class Fraction { Environment, Player, Enemy, Sheep };

using FractionEntity = shell::typed::Entity<Fraction>;

}  // namespace tarvelo::drumfire
