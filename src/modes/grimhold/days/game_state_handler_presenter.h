#pragma once

#include <functional>
#include <vector>

#include "engine/content/config.h"
#include "modes/grimhold/days/tutor_info.h"
#include "modes/grimhold/doors/door_handler.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/ropes/rope_handler.h"
#include "modes/grimhold/shop/shop_roles.h"
#include "shell/progress/grimhold_data.h"
#include "shell/toolkit/event_reward_roles.h"

namespace tarvelo::services {
class AnalyticService;
}

namespace tarvelo::grimhold {

class BasePresenter;
class ICoinsSpawner;
class NatureEnvironmentHandler;

/// One day of a calendar, as the designer writes it.
struct DayConfig {
    shell::GameState State = shell::GameState::Fight;
    shell::RaidType RaidType = shell::RaidType::Default;
    shell::DayType DayType = shell::DayType::Default;
    int Reward = 0;
    int Day = 0;

    void Describe(engine::Fields& fields) {
        fields.Optional("State", State);
        fields.Optional("RaidType", RaidType);
        fields.Optional("DayType", DayType);
        fields.Optional("Reward", Reward);
        fields.Optional("Day", Day);
    }
};

/// The days of one base.
struct GameStatesConfig {
    std::vector<DayConfig> _states;
    const std::vector<DayConfig>& States() const { return _states; }

    void Describe(engine::Fields& fields) { fields.Required("states", _states); }
};

/// The start of a fight, as the HUD's fight button asks for it.
class IGameStates {
public:
    virtual ~IGameStates() = default;
    virtual void OnFigthStateStarted() = 0;
    virtual void OnBossFight() = 0;
};

/// The HUD's side of the day flow.
class IHUDGameStates : public IGameStates {
public:
    virtual void OnPrepareState() = 0;
    virtual void OnLootingState() = 0;
    virtual void OnLootingDone() = 0;
    virtual void OnWaveDone(int coinsReward, std::function<void()> onRewardMultiply) = 0;
    virtual void OnStateChanged(const std::vector<DayConfig>& states) = 0;
    virtual void OnSpawnedUpdated(int day, int current, int maxValue) = 0;
};

class ILoadNextBaseWindow {
public:
    virtual ~ILoadNextBaseWindow() = default;
    virtual void ShowDefaultWindow(float reward, std::function<void()> onGo, shell::GameMode gameMode) = 0;
    virtual void ShowLoadingWindow() = 0;
};

class IRaid {
public:
    virtual ~IRaid() = default;
    virtual void StartRaid(shell::RaidType type, std::function<void()> onDone) = 0;
};

/// Where a scavenging day begins. There is nothing to scavenge yet, so it ends as it begins.
class ScavengingRaid {
public:
    void Start(const std::function<void()>& onDone);
};

/// Where a full raid begins; as bare as the scavenging.
class FullRaid {
public:
    void Start(const std::function<void()>& onDone);
};

struct GameStateComponents {
    IRaid* Raid = nullptr;
    shell::GrimholdZData* Data = nullptr;
    shell::GameMode GameMode = shell::GameMode::Default;
    NatureEnvironmentHandler* SkyHandler = nullptr;
    IRopeHandler* RopeHandler = nullptr;
    IEnemySpawner* EnemySpawner = nullptr;
    ICoinsSpawner* CoinsSpawner = nullptr;
    IHUDGameStates* HudGameStates = nullptr;
    IGameRestart* GameRestartHUD = nullptr;
    grimhold::BasePresenter* BasePresenter = nullptr;
    ILoadNextBaseWindow* LoadNextBaseWindow = nullptr;
    IShopCollisionHandler* CollisionHandler = nullptr;
    shell::IGrimholdEventRewardHandler* EventRewardHandler = nullptr;
    services::AnalyticService* AnalyticService = nullptr;
    /// Writes the held record into the progress file.
    std::function<void()> SaveRecord;
};

/// Runs the calendar of the base: the fight of each day, its reward, the next day, and the move to the next base.
class GameStateHandlerPresenter : public engine::Component,
                                  public IGameStates,
                                  public IGameRestart,
                                  public IWaveEnd,
                                  public ITutorInfo {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameStateComponents& components);

    void OnFigthStateStarted() override;
    void OnBossFight() override;
    void OnRestart(std::function<void()> onRiseUp) override;
    engine::Event<>& WaveEnd() override { return _waveEnd; }
    bool IsPredicatedStarted() const override { return _isPredicatedStarted; }
    bool IsPredicatedReached() const override { return false; }

    shell::GameState State() const { return _gameState; }
    int CurrentDay() const { return _currentDay; }
    const GameStatesConfig& Current() const { return *_current; }
    int CoinsReward() const { return _coinsReward; }

private:
    void SetCurrentConfig();
    void OnProgressUpdated(const ProgressSpawnedUpdate& progress);
    void OnWaveDone();
    void OnAnyWaveDone();
    void OnAllWavesDone();
    void OnRewardMultiply();
    void NextState();
    void OnLootingState(shell::RaidType type);
    void OnLootingDone();
    void ResetProgress();
    void ResetEventProgress();
    const DayConfig& Today() const;

    std::vector<engine::Config<GameStatesConfig>> _configs;
    engine::Config<GameStatesConfig> _infinityConfig;
    engine::Config<GameStatesConfig> _plonkoEventConfig;
    engine::Config<GameStatesConfig> _gorvakEventConfig;
    engine::Config<GameStatesConfig> _current;

    GameStateComponents _components;
    shell::GrimholdZData* _gameData = nullptr;
    shell::ProgressData* _progressData = nullptr;
    shell::GameStateData* _gameStatedata = nullptr;
    IDoorHandler* _doorsHandler = nullptr;
    shell::GameState _gameState = shell::GameState::None;
    int _currentDay = 0;
    int _coinsReward = 0;
    bool _isPredicatedStarted = false;
    engine::Event<> _waveEnd;
};

/// Runs a looting day. There is nothing to loot yet: the raid ends as it begins.
class Raid : public engine::Component, public IRaid {
public:
    void Construct(IFactory& factory) { _factory = &factory; }
    void StartRaid(shell::RaidType type, std::function<void()> onDone) override;

private:
    FullRaid _fullRaid;
    ScavengingRaid _scavenging;
    IFactory* _factory = nullptr;
};

}  // namespace tarvelo::grimhold
