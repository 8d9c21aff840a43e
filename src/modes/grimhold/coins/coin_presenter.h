/*
 * Declares a dropped coin and the spawner that holds a list of coins, each behind a narrow
 * interface. The day flow works with ICoinsSpawner: it reads CoinsValue, pays through TakeReward
 * and calls CollectAll when a wave is won. A coin is given a callback that takes the coin itself,
 * the same shape as the spawner's OnCollected, so the coin needs no knowledge of the spawner's
 * type.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::grimhold {

class ICoinPresenter {
public:
    virtual ~ICoinPresenter() = default;
    virtual int Nominal() const = 0;
    virtual void Collect(bool hasWaveDone) = 0;
};

/// A dropped coin, which flies to the wallet once the player touches it.
class CoinPresenter : public Entity<CoinsType>, public ICoinPresenter {
public:
    static constexpr float Speed = 20.0F;
    static constexpr float Duration = 0.5F;
    static constexpr float MinDistance = 0.05F;
    static constexpr float PunchScaleFactor = 1.01F;

    void Describe(engine::Fields& fields) override;
    void Construct(int reward, engine::Ref<engine::GameObject> uiIcon, engine::Ref<engine::Camera> camera,
                   std::function<void(CoinPresenter&)> onCollected);

    int Nominal() const override { return _nominal; }
    void Collect(bool hasWaveDone) override;
    bool IsFlying() const { return _isFlying; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Touched(engine::GameObject& other);
    // The flag is taken by value because a coroutine can resume after its caller has returned,
    // when a reference might no longer be valid.
    engine::Routine Fly(bool hasWaveDone);
    engine::Vec2 IconPosition() const;

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _uiIcon;
    std::function<void(CoinPresenter&)> _onCollected;
    int _nominal = 10;
    bool _isFlying = false;
};

class ICoinsSpawner {
public:
    virtual ~ICoinsSpawner() = default;
    // The word struct also declares EnemyDeadData in this namespace if nothing has done so yet,
    // which is why Create below can use the bare name.
    virtual void Create(const struct EnemyDeadData& data) = 0;
    // The day flow reads this before CollectAll, when it works out the sum for the HUD.
    virtual int CoinsValue() const = 0;
    virtual void CollectAll() = 0;
    // Can be called more than once for one wave: OnWaveDone passes the day's reward, and the HUD's
    // multiply callback passes the whole shown sum on top.
    virtual void TakeReward(int value) = 0;
};

class IWallet;

/// Drops the coins of the running wave and keeps those not yet picked up.
class CoinsSpawnerPresenter : public Spawner<CoinsType>, public ICoinsSpawner {
public:
    static constexpr float Offset = 1.0F;

    void Construct(engine::Ref<engine::Camera> camera, engine::Ref<engine::GameObject> container,
                   engine::Ref<engine::GameObject> uiIcon, IFactory& factory, IWallet& wallet,
                   shell::GameMode gameMode);

    void Create(const EnemyDeadData& data) override;
    int CoinsValue() const override { return _coinsValue; }
    void CollectAll() override;
    void TakeReward(int value) override;
    // Counts coins, not their worth: three coins in the list give 3, whatever their nominal.
    int CoinsLying() const { return static_cast<int>(_coins.size()); }

private:
    void OnCollected(CoinPresenter& coin);

    std::vector<engine::Ref<CoinPresenter>> _coins;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _uiIcon;
    engine::Ref<engine::Camera> _camera;
    IWallet* _wallet = nullptr;
    shell::GameMode _gameMode = shell::GameMode::Default;
    int _coinsValue = 0;
};

}  // namespace tarvelo::grimhold
