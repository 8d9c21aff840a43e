/*
 * Declares the HUD's parts and the HUDPresenter that holds them by value and ties them together.
 * Small classes such as Calendar, ProgressBar and the canvases look after one piece of the screen
 * each, reading their objects in Describe and, where they need others, taking them in Construct.
 * ChangeGameStateView reaches its neighbours through interfaces, which lets HUDPresenter choose
 * the calendar it drives. The parts keep pointers to one another, so the presenter must stay at
 * one address once constructed.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/joystick.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/hud/backpack.h"
#include "modes/grimhold/hud/load_next_base_window.h"
#include "modes/grimhold/hud/weapon_buttons.h"
#include "modes/grimhold/player/input.h"
#include "modes/grimhold/shop/shop.h"
#include "modes/grimhold/weapons/fire_weapon_handler.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
// Names are enough here, since the header does not need the definitions; the source file includes
// what it uses.
class Button;
class Camera;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
}

namespace tarvelo::shell {
class CompositeMaster;
class LoadSceneButton;
}  // namespace tarvelo::shell

namespace tarvelo::grimhold {

class IAllySpawner;
class IDoorEntities;
class IShopEntities;
class ITutorInfo;
class TutorialPresenter;
class WUIPresenter;

class WalletView : public IWalletView {
public:
    void Describe(engine::Fields& fields);
    void OnUpdated(int count) override;
    // Works one way: nothing in this class turns the objects on again.
    void Disable();
    engine::Ref<engine::GameObject> Icon() const;

private:
    engine::Ref<engine::Label> _count;
    engine::Ref<engine::Image> _icon;
    // Can be null, unlike the count and the icon, which Describe requires.
    engine::Ref<engine::Image> _background;
};

// Lets the day flow switch screens without knowing which groups belong to a state.
class IWindowsViewHandler {
public:
    virtual ~IWindowsViewHandler() = default;
    virtual void OnFigthState() = 0;
    virtual void OnLootingState() = 0;
    virtual void OnPrepareState() = 0;
};

/// The groups of the HUD that each state of the day shows.
class WindowsViewHandler : public IWindowsViewHandler {
public:
    void Describe(engine::Fields& fields);
    void OnFigthState() override { Show(_fightStateComponents); }
    void OnLootingState() override { Show(_lootingStateComponents); }
    void OnPrepareState() override { Show(_prepareStateComponents); }

private:
    void Show(const std::vector<engine::Ref<engine::CanvasGroup>>& shown);

    // Has to list each group named in the three lists below, because Show puts out only what is in
    // here.
    std::vector<engine::Ref<engine::CanvasGroup>> _allComponents;
    std::vector<engine::Ref<engine::CanvasGroup>> _prepareStateComponents;
    std::vector<engine::Ref<engine::CanvasGroup>> _fightStateComponents;
    std::vector<engine::Ref<engine::CanvasGroup>> _lootingStateComponents;
};

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    // day counts from zero, and current is what is still left of maxValue: the bar fills as it
    // falls.
    virtual void OnValueChanged(int day, float current, float maxValue) = 0;
    virtual void SetActive(bool active) = 0;
};

/// How much of the wave is beaten, between the numbers of today and tomorrow.
class ProgressBar : public IProgressBar {
public:
    void Describe(engine::Fields& fields);
    void OnValueChanged(int day, float current, float maxValue) override;
    void SetActive(bool active) override;
    float Fill() const;

private:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Label> _prevDay;
    engine::Ref<engine::Label> _nextDay;
    engine::Ref<engine::CanvasGroup> _group;
};

struct DayIconConfig {
    shell::DayType Type = shell::DayType::Default;
    engine::Sprite Icon;

    // An entry without a type stays Default, for which SetIcon shows no picture.
    void Describe(engine::Fields& fields) {
        fields.Optional("Type", Type);
        fields.Optional("Icon", Icon);
    }
};

/// One slot of the calendar.
class DayPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetIcon(shell::DayType type);
    void SetColor(engine::Color color);
    // The type last asked for, even if no icon was found for it; Default before the first SetIcon.
    shell::DayType Shown() const { return _shown; }
    engine::Color BackColor() const;

private:
    engine::Ref<engine::Image> _back;
    engine::Ref<engine::Image> _icon;
    std::vector<DayIconConfig> _icons;
    shell::DayType _shown = shell::DayType::Default;
};

// Lets the same flow drive either of the HUD's two calendars.
class ICalendar {
public:
    virtual ~ICalendar() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetDayTypes(const std::vector<shell::DayType>& types) = 0;
};

/// The strip of days; from the fifth on, today stays in the fifth slot.
class Calendar : public ICalendar {
public:
    // Index of the fifth slot, counted from zero. Once today reaches 4, slot i shows types[i +
    // today - 4], so today's own type sits in slot 4.
    static constexpr int OffsetTimer = 4;

    void Describe(engine::Fields& fields);
    // Keeps the address, so the data must outlive the calendar. It is read anew at each
    // SetDayTypes, and a change to it is not drawn before the next call.
    void Construct(shell::GameStateData& data) { _data = &data; }
    void SetActive(bool active) override;
    void SetDayTypes(const std::vector<shell::DayType>& types) override;
    void FadeOutNow();
    const std::vector<engine::Ref<DayPresenter>>& Days() const { return _days; }

private:
    void DrawCurrentDay(const std::vector<shell::DayType>& types);

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Label> _dayText;
    std::vector<engine::Ref<DayPresenter>> _days;
    engine::Color _currentDay;
    engine::Color _survivedDay;
    // White unless the described field gives another colour.
    engine::Color _futureDay{1, 1, 1, 1};
    engine::Ref<engine::Image> _figthImage;
    engine::Sprite _bossImage;
    shell::GameStateData* _data = nullptr;
};

/// The big "fight" word that greets a wave.
class FightCanvas {
public:
    void Describe(engine::Fields& fields);
    void ShowFightText(engine::Component& owner);
    void Hide();

private:
    engine::Ref<engine::GameObject> _fightText;
    // Kept so that Hide can stop the word midway. Null before the first ShowFightText and after
    // Hide.
    engine::Ref<engine::Coroutine> _sequence;
};

// Common ground of the two victory windows, which take the same arguments so that OnWaveDone can
// treat them alike. Describe is not virtual: each child hides it with its own, which calls this
// one first, so it has to be called on the concrete type.
class VictoryCanvas {
public:
    virtual ~VictoryCanvas() = default;
    void Describe(engine::Fields& fields);
    virtual void Show(int coinsReward, std::function<void()> onRewardMultiply) = 0;

protected:
    engine::Ref<engine::CanvasGroup> VictoryWindow;
    engine::Ref<engine::CanvasGroup> WeaponInventory;
};

/// The won wave's reward, which a watched video pays once more.
class DefaultVictoryCanvas : public VictoryCanvas {
public:
    void Describe(engine::Fields& fields);
    void Construct(services::AdsService& adsService, engine::Component& owner);
    void Show(int coinsReward, std::function<void()> onRewardMultiply) override;

private:
    // Private, as the two buttons are what closes this window.
    void Hide();

    engine::Ref<engine::Button> _multiplyRewardButton;
    engine::Ref<engine::Button> _refuseButton;
    engine::Ref<engine::Label> _rewardText;
    services::AdsService* _adsService = nullptr;
    engine::Ref<engine::Component> _owner;
    // Handed to the ads service on a click; each Show replaces it.
    std::function<void()> _multiplyClicked;
};

/// In the events the window only says well done, and goes by itself.
class EventVictoryCanvas : public VictoryCanvas {
public:
    void Describe(engine::Fields& fields);
    void Show(int coinsReward, std::function<void()> onRewardMultiply) override;

private:
    // Passed to DelayedDisableGroup at each Show, as the wait before the window goes.
    float _delay = 1;
};

/// The offer after the player falls: a revive for a video, or the day from its start.
class RestartCanvas {
public:
    void Describe(engine::Fields& fields);
    void Construct(services::AdsService& adsService, engine::Component& owner);
    void Show(std::function<void()> onRevived);
    // Brings the weapon inventory back as the window goes. The restart button calls it at once,
    // the revive button only when the reward runs.
    void Hide();
    bool IsShown() const;

private:
    engine::Ref<engine::CanvasGroup> _restartWindow;
    engine::Ref<engine::CanvasGroup> _weaponInventory;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _reviveButton;
    services::AdsService* _adsService = nullptr;
    engine::Ref<engine::Component> _owner;
    // Empty until the first Show, and checked before it is called.
    std::function<void()> _reviveClicked;
};

/// The HUD's side of the day flow.
class ChangeGameStateView : public IHUDGameStates, public IGameRestart {
public:
    void Describe(engine::Fields& fields);
    // Must run before the state calls, which go straight through the pointers stored here. It also
    // subscribes the buttons, so a second call would make each click count twice.
    void Construct(IWindowsViewHandler& windowsViewHandler, IGameStates& gameStatesHandler, ICalendar& calendar,
                   IProgressBar& progressBar, IBackpackHandler& backpackHandler, services::AdsService& adsService,
                   shell::GameMode gameMode, engine::Component& owner);
    /// Lets go of the fight button.
    void Dispose();

    void OnPrepareState() override;
    void OnLootingState() override;
    // The end of looting changes nothing on screen; that is left to the next state's call.
    void OnLootingDone() override {}
    void OnWaveDone(int coinsReward, std::function<void()> onRewardMultiply) override;
    void OnStateChanged(const std::vector<DayConfig>& states) override;
    void OnSpawnedUpdated(int day, int current, int maxValue) override;
    void OnBossFight() override;
    // Runs on a click of the fight button, and is the one state call here that also goes outward,
    // to IGameStates.
    void OnFigthStateStarted() override;
    void OnRestart(std::function<void()> onRevived) override;

private:
    FightCanvas _fightCanvas;
    DefaultVictoryCanvas _victoryCanvas;
    EventVictoryCanvas _eventVictoryCanvas;
    RestartCanvas _restartCanvas;
    engine::Ref<engine::Button> _figthButton;
    // Chooses between the two victory canvases in OnWaveDone.
    shell::GameMode _gameMode = shell::GameMode::Default;
    // These five are borrowed. All but the game states handler point at HUDPresenter's own
    // members.
    ICalendar* _calendar = nullptr;
    IProgressBar* _progressBar = nullptr;
    IGameStates* _gameStatesHandler = nullptr;
    IWindowsViewHandler* _windowsViewHandler = nullptr;
    IBackpackHandler* _backpackHandler = nullptr;
    engine::Ref<engine::Component> _owner;
};

/// Two arrows at the screen's edges, for enemies that are still out of view.
class AtentionArrow : public IAtentionArrow {
public:
    // Time for one punch of an arrow; the punch is looped when the arrow comes on.
    static constexpr float Duration = 0.2F;
    enum class ArrowType { Left, Right };

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, engine::GameObject& player, engine::Component& coroutine);
    void OnWaveStarted(const std::vector<engine::Ref<EnemyPresenter>>& enemies) override;
    void OnWaveDone();
    // Only switches the object on or off; UpdateArrow is what plays the punch.
    void Show(ArrowType type, bool isShown);

private:
    engine::Routine Watch();
    void UpdateArrow(ArrowType type);

    engine::Ref<engine::GameObject> _leftArrow;
    engine::Ref<engine::GameObject> _rightArrow;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _player;
    // Set from the start of a wave until OnWaveDone, which keeps a second OnWaveStarted from
    // starting a second loop.
    engine::Ref<engine::Coroutine> _current;
    engine::Ref<engine::Component> _coroutine;
    // A copy of the caller's list, so that vector may change or go. The enemies behind the Refs
    // are shared, and are checked at each step.
    std::vector<engine::Ref<EnemyPresenter>> _enemies;
};

// What the HUD needs from outside, gathered into one argument for Construct. The pointers are
// borrowed. DoorEntities, ShopEntities, GameState and WuiPresenter may be null, which leaves the
// tutorial without its set-up.
struct HUDComponents {
    shell::CompositeMaster* CompositeMaster = nullptr;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::GameObject> Player;
    shell::GrimholdZData* Data = nullptr;
    shell::GameMode GameMode = shell::GameMode::Default;
    services::AdsService* AdService = nullptr;
    IPopupMenu* PopupMenu = nullptr;
    ITutorInfo* GameState = nullptr;
    engine::Ref<engine::ParticleSystem> UpgradeFX;
    engine::Ref<engine::ParticleSystem> ConfetyFX;
    INotification* Notification = nullptr;
    IWeaponHandler* WeaponHandler = nullptr;
    IGameStates* GameStatesHandler = nullptr;
    IShopEventHandler* ShopEventHandler = nullptr;
    IAllySpawner* AllySpawner = nullptr;
    WUIPresenter* WuiPresenter = nullptr;
    IShopEntities* ShopEntities = nullptr;
    IDoorEntities* DoorEntities = nullptr;
    std::vector<IFireWeaponUpgrade*> FireWeaponUpgrades;
    std::vector<IUnlockableFloorView*> UnlockableFloorViews;
};

/// The screen's HUD: the stick, the wallet, the calendar, the fight button and the windows of the day.
class HUDPresenter : public shell::CoroutineHost<>, public IInput {
public:
    HUDPresenter();
    ~HUDPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(const HUDComponents& components);

    engine::Vec2 Direction() const override;
    IShop& Shop() { return _shop; }
    IWalletView& GetWalletView() { return _walletView; }
    // This and GameStates give the same object through two interfaces, so the restart and the
    // day's states share one view.
    IGameRestart& GameRestart() { return _gameState; }
    IHUDGameStates& GameStates() { return _gameState; }
    engine::Ref<engine::GameObject> CoinIconPosition() const { return _walletView.Icon(); }
    IAtentionArrow& GetAtentionArrow() { return _attentionArrow; }
    ILoadNextBaseWindow& LoadNextBase() { return _loadNextBaseWindow; }
    // The same window as LoadNextBase, seen through its other interface.
    shell::IEventWindowDisplay& EventWindowDisplay() { return _loadNextBaseWindow; }
    IWeaponButtonsHandler& GetWeaponButtonsHandler() { return _weaponButtonsHandler; }
    WeaponButtonsHandler& WeaponButtons() { return _weaponButtonsHandler; }
    const BackpackHandler& Backpack() const { return _backpackHandler; }
    const grimhold::Shop& ShopView() const { return _shop; }
    engine::Ref<engine::GameObject> BossHPBarPosition() const { return _bossHPBarPosition; }
    const ProgressBar& GetProgressBar() const { return _progressBar; }
    // The ordinary calendar in every mode, even in FreeROZov, where _eventCalendar is the one in
    // use.
    const Calendar& GetCalendar() const { return _calendar; }
    /// The tutorial, when the HUD has one.
    shell::IHintDisabler* HintDisabler() const;

private:
    // The fight button's subscription points into _gameState, so it is cleared before the members
    // are destroyed.
    void OnDestroy() override { _gameState.Dispose(); }

    // Needs the namespace in front, because inside this class Shop names the accessor above.
    grimhold::Shop _shop;
    engine::Ref<engine::Joystick> _joystick;
    // Of these two, one is given data and driven; Construct chooses it by game mode.
    Calendar _calendar;
    Calendar _eventCalendar;
    WalletView _walletView;
    ProgressBar _progressBar;
    AtentionArrow _attentionArrow;
    ChangeGameStateView _gameState;
    LoadNextBaseWindow _loadNextBaseWindow;
    WindowsViewHandler _windowsViewHandler;
    WeaponButtonsHandler _weaponButtonsHandler;
    BackpackHandler _backpackHandler;
    engine::Ref<shell::LoadSceneButton> _homeButton;
    engine::Ref<shell::LoadSceneButton> _sandboxButton;
    engine::Ref<engine::GameObject> _bossHPBarPosition;
    engine::Ref<TutorialPresenter> _tutorPresenter;
    // True in both event modes, and passed on to the tutorial.
    bool _isEvent = false;
};

}  // namespace tarvelo::grimhold
