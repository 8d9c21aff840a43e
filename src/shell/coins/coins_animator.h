#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/template.h"

namespace tarvelo::shell {

class CoinPresenter;
class ICoroutine;

/// Makes a reward fly to the coin counter as coins, each with a share of it. Every share is paid exactly once:
/// when its coin arrives or is lost with its scene, or at once when there is no counter.
class CoinsAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);

    void Initialize(ICoroutine& host);

    /// Where the coins fly to: an object on a canvas, such as `CoinsView::Target`.
    void Construct(engine::Ref<engine::GameObject> counter);

    void Spawn(engine::Vec2 screenPosition, int rewardCount, std::function<void(int)> onAdded);

    /// Pays for the coins that are still on their way.
    void PayAll();

private:
    struct Reward;

    std::vector<int> SharesOf(int rewardCount) const;
    engine::Ref<CoinPresenter> CreateCoin(engine::Vec2 screenPosition) const;
    engine::Routine Fly(engine::Ref<Reward> reward);

    engine::Template<CoinPresenter> _template;
    int _spawnCount = 4;  // what one coin of a large reward is worth
    int _rndFactor = 4;   // the radius in which the coins appear, in the counter's units
    engine::Ref<engine::GameObject> _coinsView;
    engine::Ref<ICoroutine> _coroutine;
    std::vector<std::shared_ptr<Reward>> _rewards;
};

}  // namespace tarvelo::shell
