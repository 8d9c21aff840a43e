#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

/// What a mode pays for a level. Each mode derives a rule of its own.
class ProgressionRule : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;

    /// Draws the pay for the level that has just ended: at least `minCoinsForWin`, and below `maxCoinsForWin`.
    void Initialize() override;

    int CoinsForWin() const { return _coinsForWin; }
    virtual int CoinsForLose() const { return 0; }
    virtual int CoinsForRewardedAd() const { return _coinsForWin; }
    /// By how much the video multiplies the pay, such as "X2".
    virtual std::string RewardedAdText() const;

protected:
    ProgressionRule() = default;

private:
    int _minCoinsForWin = 0;
    int _maxCoinsForWin = 0;

    int _coinsForWin = 0;
};

}  // namespace tarvelo::shell
