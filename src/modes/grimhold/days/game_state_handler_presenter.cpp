/*
 * Drives the calendar of a base. The start of a fight launches the enemy spawner with callbacks,
 * and these lead to the next day or, after the last wave, to the next base. A looting day starts a
 * raid whose callback also moves on to the next day. Progress lives partly in members and partly
 * in the saved record, and the methods here keep the two in step. Construct must come first, since
 * it picks the calendar and the record pointers that the rest relies on.
 */
#include "modes/grimhold/days/game_state_handler_presenter.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/base/floor_shops.h"
#include "modes/grimhold/coins/coin_presenter.h"
#include "modes/grimhold/environment/nature_environment_handler.h"
#include "services/analytics/analytic_service.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::GameMode;
using shell::GameState;

void GameStateHandlerPresenter::Describe(Fields& fields) {
    fields.Required("configs", _configs);
    fields.Required("infinityConfig", _infinityConfig);
    fields.Required("plonkoEventConfig", _plonkoEventConfig);
    fields.Required("gorvakEventConfig", _gorvakEventConfig);
}

void GameStateHandlerPresenter::Construct(const GameStateComponents& components) {
    // Raid, Data, EnemySpawner, CoinsSpawner, HudGameStates and BasePresenter are used without a
    // null test, so they must be set. The handlers that are tested before use may be left null.
    _components = components;
    _gameData = components.Data;
    // This record and the next are held by raw pointer from here on, which is why the resets below
    // change their fields one by one and do not replace them as they do the other records.
    _progressData = &*_gameData->ProgressData;
    _gameStatedata = &*_gameData->GameStateData;
    _currentDay = _gameStatedata->CurrentDay;
    _doorsHandler = &_components.BasePresenter->DoorHandler();
    _gameState = GameState::Prepare;
    // Whatever state was saved, a loaded game begins with preparation, so a fight or a raid that
    // was cut short is not resumed.
    _gameStatedata->StateData->State = GameState::Prepare;
    // Must come before the day is checked, because the length of the chosen calendar is the limit.
    SetCurrentConfig();
    // A saved day past this calendar's end starts it over.
    if (_currentDay >= static_cast<int>(_current->States().size())) _currentDay = _gameStatedata->CurrentDay = 0;
    _components.HudGameStates->OnStateChanged(_current->States());
    _components.HudGameStates->OnPrepareState();
}

void GameStateHandlerPresenter::SetCurrentConfig() {
    switch (_components.GameMode) {
        case GameMode::BrenkoWars:
            _current = _gorvakEventConfig;
            break;
        case GameMode::FreeROZov:
            _current = _plonkoEventConfig;
            break;
        default:
            // Bases count from 0: with three configs, base 2 uses the last one and base 3 onwards
            // the infinity calendar. The event modes have one calendar each, whatever the base
            // number.
            _current = _progressData->BaseNumber < static_cast<int>(_configs.size())
                           ? _configs[_progressData->BaseNumber]
                           : _infinityConfig;
            break;
    }
}

const DayConfig& GameStateHandlerPresenter::Today() const {
    const auto& states = _current->States();
    // The clamp keeps the last day in force once the counter runs past the end: with five days, a
    // counter of 5 still gives index 4. The calendar must hold at least one day.
    return states.at(std::clamp(_currentDay, 0, static_cast<int>(states.size()) - 1));
}

void GameStateHandlerPresenter::OnFigthStateStarted() {
    // A repeated request during the same fight is ignored. The flag is cleared in NextState and
    // OnAllWavesDone, when a new fight may begin.
    if (_isPredicatedStarted) return;
    _isPredicatedStarted = true;
    _gameState = GameState::Fight;
    if (_components.SkyHandler != nullptr) _components.SkyHandler->SetNightEnvironment();
    _doorsHandler->DisableFix();
    if (_components.RopeHandler != nullptr) _components.RopeHandler->TryChangeView(true);
    // The callbacks hold this object's address, so it has to outlive the wave.
    _components.EnemySpawner->StartWave([this](const ProgressSpawnedUpdate& progress) { OnProgressUpdated(progress); },
                                        [this] { OnWaveDone(); }, [this] { OnAllWavesDone(); });
    _components.HudGameStates->OnSpawnedUpdated(_gameStatedata->AllDays, 1, 1);
    if (_components.CollisionHandler != nullptr) _components.CollisionHandler->Enable(false);
}

void GameStateHandlerPresenter::OnBossFight() { _components.HudGameStates->OnBossFight(); }

void GameStateHandlerPresenter::OnRestart(std::function<void()> onRiseUp) {
    if (_components.GameRestartHUD != nullptr) _components.GameRestartHUD->OnRestart(std::move(onRiseUp));
}

void GameStateHandlerPresenter::OnProgressUpdated(const ProgressSpawnedUpdate& progress) {
    // Once a boss is reported, the HUD switches to the boss fight and the ordinary wave counter is
    // no longer updated.
    if (progress.Boss > 0) {
        _components.HudGameStates->OnBossFight();
        return;
    }
    _components.HudGameStates->OnSpawnedUpdated(_gameStatedata->AllDays, progress.Current, progress.MaxValue);
}

void GameStateHandlerPresenter::OnWaveDone() {
    // In the rescue each wave won raises one more floor, for nothing.
    if (_components.GameMode == GameMode::FreeROZov) {
        // Floors are matched to days by index, so this has to run before NextState raises the day:
        // winning day 0 builds shop 0. Days beyond the last shop build nothing.
        const auto& shops = _components.BasePresenter->FloorShops();
        if (_currentDay < static_cast<int>(shops.size())) shops[static_cast<std::size_t>(_currentDay)]->Build();
    }
    // Summed up before NextState, after which Today() would be the following day. With a day
    // reward of 50 and coins worth 30 the HUD shows 80, yet TakeReward below gets only the 50, as
    // the coins go through CollectAll.
    _coinsReward = Today().Reward + _components.CoinsSpawner->CoinsValue();
    _components.HudGameStates->OnWaveDone(_coinsReward, [this] { OnRewardMultiply(); });
    _components.CoinsSpawner->TakeReward(Today().Reward);
    OnAnyWaveDone();
    if (_components.CollisionHandler != nullptr) _components.CollisionHandler->Enable(true);
    NextState();
}

// The clean-up shared by an ordinary win and the last one; it undoes the night, rope and door
// changes made at the start of the fight.
void GameStateHandlerPresenter::OnAnyWaveDone() {
    _components.CoinsSpawner->CollectAll();
    if (_components.RopeHandler != nullptr) _components.RopeHandler->TryChangeView(false);
    if (_components.SkyHandler != nullptr) _components.SkyHandler->SetDayEnvironment();
    _doorsHandler->TryEnableFix();
    // Listeners are told before the day or the base number moves on, so they still see the day
    // that was just won.
    _waveEnd();
}

// Reads the sum when the HUD calls back, which may be after NextState. That works because
// NextState leaves _coinsReward alone until another wave is won.
void GameStateHandlerPresenter::OnRewardMultiply() { _components.CoinsSpawner->TakeReward(_coinsReward); }

void GameStateHandlerPresenter::NextState() {
    _isPredicatedStarted = false;
    ++_currentDay;
    // AllDays runs on across bases in the default mode, while CurrentDay starts again with each
    // base. It is raised before the analytics call, so the event carries the new total.
    ++_gameStatedata->AllDays;
    if (_components.AnalyticService != nullptr)
        _components.AnalyticService->SendAshvalezLevelEndEvent(_gameStatedata->AllDays);
    _gameStatedata->CurrentDay = _currentDay;
    // From here on Today() means the day just entered, and its state decides what the HUD shows
    // and whether a raid starts.
    _gameState = Today().State;
    _components.HudGameStates->OnStateChanged(_current->States());
    switch (_gameState) {
        case GameState::Fight:
            _components.HudGameStates->OnPrepareState();
            break;
        case GameState::NearLooting:
            OnLootingState(Today().RaidType);
            break;
        case GameState::Raid:
            _components.HudGameStates->OnLootingState();
            break;
        default:
            break;
    }
}

void GameStateHandlerPresenter::OnLootingState(shell::RaidType type) {
    _gameState = GameState::NearLooting;
    _components.HudGameStates->OnLootingState();
    _gameStatedata->StateData->State = GameState::NearLooting;
    _gameStatedata->StateData->RaidType = type;
    // Has to stay last. The raid calls back before StartRaid returns, so by then OnLootingDone has
    // already moved the calendar on, and anything set after this line would overwrite the state of
    // the new day.
    _components.Raid->StartRaid(type, [this] { OnLootingDone(); });
}

void GameStateHandlerPresenter::OnLootingDone() {
    // Paid before NextState, while Today() is still the looting day.
    _components.CoinsSpawner->TakeReward(Today().Reward);
    _components.HudGameStates->OnLootingDone();
    NextState();
}

void GameStateHandlerPresenter::OnAllWavesDone() {
    _coinsReward = Today().Reward + _components.CoinsSpawner->CoinsValue();
    // Copied so that the window's callback can pay it later, after this method has returned.
    const int reward = Today().Reward;
    OnAnyWaveDone();
    ++_progressData->BaseNumber;
    ++_gameStatedata->AllDays;
    // Only the saved day goes back to 0. The member and the current calendar stay with the
    // finished base until Construct runs again.
    _gameStatedata->CurrentDay = 0;
    _isPredicatedStarted = false;
    switch (_components.GameMode) {
        case GameMode::BrenkoWars:
            if (_components.LoadNextBaseWindow != nullptr) {
                // The empty callback means that the window pays nothing in this mode; the event's
                // reward is reported by ExitZoneSpot when the player walks out.
                _components.LoadNextBaseWindow->ShowDefaultWindow(static_cast<float>(reward), {}, GameMode::BrenkoWars);
            }
            break;
        case GameMode::FreeROZov:
            if (_components.LoadNextBaseWindow != nullptr) {
                _components.LoadNextBaseWindow->ShowDefaultWindow(static_cast<float>(reward), {}, GameMode::FreeROZov);
            }
            if (_components.EventRewardHandler != nullptr) _components.EventRewardHandler->ShowReward();
            break;
        case GameMode::Default:
            _components.HudGameStates->OnWaveDone(_coinsReward, [this] { OnRewardMultiply(); });
            if (_components.LoadNextBaseWindow != nullptr) {
                // Here the day's reward is not paid at once: it waits for the window to call back.
                _components.LoadNextBaseWindow->ShowDefaultWindow(
                    static_cast<float>(reward), [this, reward] { _components.CoinsSpawner->TakeReward(reward); },
                    GameMode::Default);
            }
            break;
        default:
            break;
    }
    _doorsHandler->OpenDoor();
    // Comes after the counters are raised, because an event mode sets them back to 0 and the save
    // at the end must store the final values.
    ResetProgress();
}

// Clears what belongs to the finished base: its building, doors and allies. In the default mode
// the weapons, the base number and the total of days carry over.
void GameStateHandlerPresenter::ResetProgress() {
    shell::GrimholdZData& data = *_gameData;
    data.BaseData = {};
    data.DoorsData = {};
    data.AllyRecruitData = {};
    data.AllyUpgradeData = {};
    data.AllyRecruitShopData = {};
    data.AllyUpgradeShopData = {};
    if (_components.GameMode != GameMode::Default) ResetEventProgress();
    // The next base is live already, so its fresh records must be stored with it at once.
    if (_components.SaveRecord) _components.SaveRecord();
}

// An event begins from nothing each time, so the base number that OnAllWavesDone has just raised
// returns to 0 and the weapons go as well.
void GameStateHandlerPresenter::ResetEventProgress() {
    shell::GrimholdZData& data = *_gameData;
    _gameStatedata->AllDays = 0;
    _gameStatedata->CurrentDay = 0;
    _progressData->BaseNumber = 0;
    data.WeaponsData = {};
    // With the guns gone, the pedestal offers them again from the first.
    data.UnlockableWeaponsData = {};
    data.BaseData = {};
    data.DoorsData = {};
    data.AllyRecruitData = {};
    data.AllyUpgradeData = {};
    data.AllyRecruitShopData = {};
    data.AllyUpgradeShopData = {};
}

// Only the two named raid types reach the callback, and it runs before this method returns. Any
// other type leaves the day where it is.
void Raid::StartRaid(shell::RaidType type, std::function<void()> onDone) {
    switch (type) {
        case shell::RaidType::Scaviening:
            LogInfo("Scavenging started");
            break;
        case shell::RaidType::Raid:
            LogInfo("Full Raid started");
            break;
        default:
            return;
    }
    if (onDone) onDone();
}

}  // namespace tarvelo::grimhold
