/*
 * Holds the balance in memory and writes it to the session progress with every change. Adding and
 * subtracting both end in ChangeBy, and buying goes through SubtractCoins. Initialize must run
 * first, or a change would start from 0 and overwrite the saved balance.
 */
#include "shell/coins/coins_service.h"

#include "engine/storage/preferences.h"
#include "shell/coins/coins_animator.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr std::string_view FirstLaunch = "FirstLaunch";
constexpr int DefaultCount = 200;

void RefuseNegative(std::string_view verb, int amount) {
    if (amount < 0) throw std::invalid_argument(fmt::format("Can't {} {} coins, must be non-negative!", verb, amount));
}

}  // namespace

void CoinsService::Initialize() {
    if (!Preferences().HasKey(FirstLaunch)) {
        _sessionProgressService.SetCoinsCount(DefaultCount);
        // Marked only after the coins are given, so a start cut short in between gives them again
        // instead of losing them.
        Preferences().SetString(FirstLaunch, "Done");
    }
    _coinsCount = _sessionProgressService.CoinsCount();
}

void CoinsService::AddCoins(int amount) {
    RefuseNegative("add", amount);
    ChangeBy(amount);
}

void CoinsService::AddAnimatedCoins(Vec2 screenPosition, int amount) {
    RefuseNegative("add", amount);
    // Runs once per paid share, so each one is saved and announced separately.
    _coinsAnimator.Spawn(screenPosition, amount, [this](int share) { AddCoins(share); });
}

void CoinsService::SubtractCoins(int amount) {
    RefuseNegative("subtract", amount);
    if (amount > _coinsCount) {
        LogError("Can't subtract more coins than you have ({} available, subtracting {}", _coinsCount, amount);
        return;
    }
    ChangeBy(-amount);
}

bool CoinsService::CanBuy(int price) const {
    if (_coinsCount >= price) return true;
    CountNotEnough();
    return false;
}

bool CoinsService::TryBuy(int price) {
    if (!CanBuy(price)) return false;
    SubtractCoins(price);
    return true;
}

void CoinsService::ChangeBy(int difference) {
    _coinsCount += difference;
    // Raised before the save, so listeners should use the value passed to them; a change of 0 is
    // saved without an event.
    if (difference != 0) OnCoinsCountUpdated(_coinsCount);
    _sessionProgressService.SetCoinsCount(_coinsCount);
}

}  // namespace tarvelo::shell
