/*
 * Gives this mode its own progression rule type, adding no behaviour.
 */
#pragma once

#include "shell/levels/progression_rule.h"

namespace tarvelo::pellix {

class PellixProgressionRule : public shell::ProgressionRule {};

}  // namespace tarvelo::pellix
