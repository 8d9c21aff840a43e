#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tarvelo::shell {

class CoinsAnimator;
class SessionProgressService;

/// The wallet that the sandbox, the shop and the modes share. Every change is saved at once.
/// A negative amount throws `std::invalid_argument`.
class CoinsService : public engine::Tracked {
public:
    /// With the new balance.
    engine::Event<int> OnCoinsCountUpdated;
    engine::Event<> CountNotEnough;

    CoinsService(SessionProgressService& progress, CoinsAnimator& animator)
        : _sessionProgressService(progress), _coinsAnimator(animator) {}

    /// Takes the saved balance, or at the first launch gives the starting one.
    void Initialize();

    int CoinsCount() const { return _coinsCount; }

    void AddCoins(int amount);

    /// Coins fly from there to the counter, and each is added as it arrives.
    void AddAnimatedCoins(engine::Vec2 screenPosition, int amount);

    /// More than the balance logs an error and takes nothing.
    void SubtractCoins(int amount);

    /// Both raise `CountNotEnough` when the answer is no.
    bool CanBuy(int price) const;
    bool TryBuy(int price);

private:
    void ChangeBy(int difference);

    SessionProgressService& _sessionProgressService;
    CoinsAnimator& _coinsAnimator;
    int _coinsCount = 0;
};

}  // namespace tarvelo::shell
