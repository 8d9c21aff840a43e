/*
 * Draws a random win pay once per level and derives the label of the video offer from it.
 */
#include "shell/levels/progression_rule.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace tarvelo::shell {

using namespace engine;

void ProgressionRule::Describe(Fields& fields) {
    fields.Required("minCoinsForWin", _minCoinsForWin);
    fields.Required("maxCoinsForWin", _maxCoinsForWin);
}

void ProgressionRule::Initialize() { _coinsForWin = Random().Integer(_minCoinsForWin, _maxCoinsForWin); }

std::string ProgressionRule::RewardedAdText() const {
    // The bonus is added to the pay: 40 coins with a bonus of 60 give 100 / 40, or "X2.5". The win
    // pay must not be zero.
    return fmt::format("X{}",
                       static_cast<float>(CoinsForRewardedAd() + _coinsForWin) / static_cast<float>(_coinsForWin));
}

}  // namespace tarvelo::shell
