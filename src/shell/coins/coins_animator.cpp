/*
 * Splits a reward into shares, flies one coin for each and pays the share through a callback.
 * Spawn records the reward and creates its coins, and Fly sends them off one by one and settles
 * the rest. Both a landing coin and PayAll pay through Reward, whose remaining debt keeps any coin
 * from being paid twice. Initialize must come before the first Spawn, which starts its routine on
 * that host.
 */
#include "shell/coins/coins_animator.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "shell/coins/coin_presenter.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

// Seconds of real time.
constexpr float TakeOffDelay = 0.1F;
// With five coins the last one leaves about 0.3 seconds after Spawn: 0.1 + 4 * 0.05.
constexpr float TakeOffInterval = 0.05F;

struct Share {
    Ref<CoinPresenter> Coin;
    int Amount;
};

}  // namespace

struct CoinsAnimator::Reward : Tracked {
    Reward(int amount, std::function<void(int)> onAdded) : Owed(amount), OnAdded(std::move(onAdded)) {}

    void Pay(int amount) {
        // Caps the payment at what is still owed. After PayAll that is 0, so a coin that lands
        // later adds nothing.
        amount = std::min(amount, Owed);
        // Lowered before the callback runs, so a nested call cannot pay the same coins again.
        Owed -= amount;
        if (amount > 0) OnAdded(amount);
    }

    bool IsInFlight() const {
        return std::ranges::any_of(Shares, [](const Share& share) { return static_cast<bool>(share.Coin); });
    }

    int Owed;
    std::function<void(int)> OnAdded;
    std::vector<Share> Shares;
};

void CoinsAnimator::Describe(Fields& fields) {
    fields.Required("template", _template);
    fields.Optional("spawnCount", _spawnCount);
    fields.Optional("rndFactor", _rndFactor);
}

void CoinsAnimator::Initialize(ICoroutine& host) { _coroutine = host; }

void CoinsAnimator::Construct(Ref<GameObject> counter) {
    _coinsView = counter;
    // Read now, so that the first reward is not kept waiting for the coin's file.
    if (_coinsView && _template) _template.Prototype();
}

void CoinsAnimator::Spawn(Vec2 screenPosition, int rewardCount, std::function<void(int)> onAdded) {
    // The list owns the reward until Fly removes it; the routine and the coins only refer to it.
    const Ref<Reward> reward = *_rewards.emplace_back(std::make_shared<Reward>(rewardCount, std::move(onAdded)));
    for (const int amount : SharesOf(rewardCount)) {
        if (_coinsView) {
            reward->Shares.push_back({CreateCoin(screenPosition), amount});
        } else {
            // Without a counter the whole reward is paid before Spawn returns.
            reward->Pay(amount);
        }
    }
    _coroutine->StartCoroutine(Fly(reward));
}

void CoinsAnimator::PayAll() {
    // Walks a copy, so a callback that spawns another reward cannot invalidate the loop.
    for (const auto& reward : std::vector(_rewards)) reward->Pay(reward->Owed);
}

std::vector<int> CoinsAnimator::SharesOf(int rewardCount) const {
    // With a spawn count of 4, a reward of 8 gives 8 coins of 1, while 11 gives 11 / 4 = 2 coins.
    const int coinCount = rewardCount > 2 * _spawnCount ? rewardCount / _spawnCount : rewardCount;
    if (coinCount <= 0) return {};

    std::vector<int> shares(coinCount, rewardCount / coinCount);
    // The last coin takes the remainder, so the shares add up to the reward: 11 on 2 coins becomes
    // 5 and 6.
    shares.back() += rewardCount % coinCount;
    return shares;
}

Ref<CoinPresenter> CoinsAnimator::CreateCoin(Vec2 screenPosition) const {
    const Vec2 centre = Canvas::Of(*_coinsView)->ScreenToWorld(screenPosition);
    const Vec2 scatter = Random().InsideUnitCircle() * static_cast<float>(_rndFactor) * _coinsView->Scale();
    const Ref<CoinPresenter> coin = Instantiate(_template, centre + scatter, 0, _coinsView);
    coin->Construct();
    return coin;
}

Routine CoinsAnimator::Fly(Ref<Reward> reward) {
    co_await RealSeconds(TakeOffDelay);
    for (const Share& share : reward->Shares) {
        // A coin can vanish before its turn; its share stays owed and is paid at the end.
        if (!share.Coin) continue;
        // The coin's own parent is the counter it was created under, even if Construct has set
        // another since.
        share.Coin->Move(*share.Coin->Object().Parent(), [reward, amount = share.Amount] { reward->Pay(amount); });
        co_await RealSeconds(TakeOffInterval);
    }
    while (reward->IsInFlight()) co_await NextFrame();

    // Whatever is left was carried by coins that went with their counter.
    reward->Pay(reward->Owed);
    std::erase_if(_rewards, [reward](const auto& kept) { return kept.get() == reward.Get(); });
}

}  // namespace tarvelo::shell
