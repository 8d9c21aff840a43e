/*
 * Drives the HUD through the day: HUDPresenter::Construct hands the parts their collaborators,
 * then ChangeGameStateView turns each state call into fades, texts and window swaps. The fight
 * button leads to OnFigthStateStarted, which sets up the screen and passes the start on to the
 * game states handler. Wave progress goes to the progress bar, the list of days to the calendar,
 * and the result to a victory or restart canvas. The buttons are subscribed in Construct and run
 * the callback stored by the last Show. AtentionArrow works apart from this flow, in a coroutine
 * of its own.
 */
#include "modes/grimhold/hud/hud_presenter.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/hud/tutorial_presenter.h"
#include "modes/grimhold/hud/wui_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"
#include "services/ads/ads_service.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::grimhold {

using namespace engine;
namespace Canvases = shell::ExtentionsCanvases;
using Canvases::DisableGroup;
using Canvases::EnableGroup;

void WalletView::Describe(Fields& fields) {
    fields.Required("count", _count);
    fields.Required("icon", _icon);
    fields.Optional("background", _background);
}

void WalletView::OnUpdated(int count) { _count->SetText(std::to_string(count)); }

void WalletView::Disable() {
    if (_background) _background->Object().SetActive(false);
    _icon->Object().SetActive(false);
    _count->Object().SetActive(false);
}

// Gives null, and does not fail, while no icon is set.
Ref<GameObject> WalletView::Icon() const { return _icon ? Ref<GameObject>(_icon->Object()) : nullptr; }

void WindowsViewHandler::Describe(Fields& fields) {
    fields.Optional("allComponents", _allComponents);
    fields.Optional("prepareStateComponents", _prepareStateComponents);
    fields.Optional("fightStateComponents", _fightStateComponents);
    fields.Optional("lootingStateComponents", _lootingStateComponents);
}

void WindowsViewHandler::Show(const std::vector<Ref<CanvasGroup>>& shown) {
    // The listed groups are put out with a zero time before the wanted ones are brought in, so a
    // group that two states share goes out and comes back. A group shown by a state but missing
    // from _allComponents would stay on in the next one.
    for (const Ref<CanvasGroup>& group : _allComponents) DisableGroup(group, 0);
    for (const Ref<CanvasGroup>& group : shown) Canvases::DelayedEnableGroup(group, 0.3F, 0.2F);
}

void ProgressBar::Describe(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Required("prevDay", _prevDay);
    fields.Required("nextDay", _nextDay);
    fields.Required("group", _group);
}

// The day counts from zero, so day 0 reads 1 and 2. The fill grows as current falls: 3 of 10 gives
// 0.7, and 0 of 10 gives 1. A maxValue of zero gives a full bar and avoids the division.
void ProgressBar::OnValueChanged(int day, float current, float maxValue) {
    _prevDay->SetText(std::to_string(day + 1));
    _nextDay->SetText(std::to_string(day + 2));
    _fill->SetFill(maxValue == 0 ? 1 : 1 - Clamp01(current / maxValue));
}

void ProgressBar::SetActive(bool active) {
    if (!active) {
        DisableGroup(_group, 0.3F);
        return;
    }
    // Empties the bar before it fades in, or the last wave's fill would show until a new value
    // arrives.
    _fill->SetFill(0);
    Canvases::EnableFade(_group, 0.3F);
}

float ProgressBar::Fill() const { return _fill->Fill(); }

void DayPresenter::Describe(Fields& fields) {
    fields.Required("back", _back);
    fields.Required("icon", _icon);
    fields.Optional("icons", _icons);
}

// Keeps the type in _shown even when no picture goes with it. The icon is switched off for Default
// and for a type without an entry in _icons; with two entries for one type, the first wins.
void DayPresenter::SetIcon(shell::DayType type) {
    _shown = type;
    const auto found =
        std::ranges::find_if(_icons, [type](const DayIconConfig& config) { return config.Type == type; });
    const bool shows = type != shell::DayType::Default && found != _icons.end();
    _icon->Object().SetActive(shows);
    if (shows) _icon->SetSprite(found->Icon);
}

void DayPresenter::SetColor(Color color) { _back->SetColor(color); }

Color DayPresenter::BackColor() const { return _back->Color(); }

void Calendar::Describe(Fields& fields) {
    fields.Required("group", _group);
    fields.Required("dayText", _dayText);
    fields.Required("days", _days);
    fields.Optional("currentDay", _currentDay);
    fields.Optional("survivedDay", _survivedDay);
    fields.Optional("futureDay", _futureDay);
    fields.Optional("figthImage", _figthImage);
    fields.Optional("bossImage", _bossImage);
}

void Calendar::SetActive(bool active) {
    if (active) {
        Canvases::EnableFade(_group, 0.3F);
    } else {
        Canvases::DisableFade(_group, 0.3F);
    }
}

void Calendar::FadeOutNow() { Canvases::DisableFade(_group, 0); }

void Calendar::SetDayTypes(const std::vector<shell::DayType>& types) {
    // A calendar that was given no data has no day to draw and leaves its slots alone.
    if (_data == nullptr) return;
    const int count = static_cast<int>(_days.size());
    const int today = _data->CurrentDay;
    const int survived = _data->AllDays;
    const int typeCount = static_cast<int>(types.size());
    for (int i = 0; i < count; ++i) {
        const Ref<DayPresenter>& slot = _days[i];
        // Every slot goes back to the future colour first; DrawCurrentDay then paints over the
        // survived days and today, so it has to run after this loop.
        slot->SetColor(_futureDay);
        if (today < survived || today >= OffsetTimer) {
            // Shifts the list so that types[today] falls to slot 4: with today at 6, slot 0 takes
            // types[2] and slot 4 takes types[6]. An index outside the list gives Default, which
            // hides the icon.
            const int a = i + today - OffsetTimer;
            const bool none = a >= typeCount || a < 0 || (today < survived && a <= 0);
            slot->SetIcon(none ? shell::DayType::Default : types[a]);
        } else if (i < typeCount) {
            slot->SetIcon(types[i]);
        }
    }
    DrawCurrentDay(types);
}

// Text and colours go by AllDays: 2 survived days read "day 3", with slots 0 and 1 survived and
// slot 2 current. At 7 the text is "day 8" and today is held in slot 4. Expects _data to be set,
// which SetDayTypes checks.
void Calendar::DrawCurrentDay(const std::vector<shell::DayType>& types) {
    const int survived = _data->AllDays;
    _dayText->SetText("day " + std::to_string(survived + 1));
    const int todaySlot = std::min(survived, OffsetTimer);
    // The size checks here and on the next line let a strip with fewer than five slots work.
    for (int i = 0; i < todaySlot && i < static_cast<int>(_days.size()); ++i) _days[i]->SetColor(_survivedDay);
    if (todaySlot < static_cast<int>(_days.size())) _days[todaySlot]->SetColor(_currentDay);
    const int today = _data->CurrentDay;
    if (today < static_cast<int>(types.size()) && types[today] == shell::DayType::Boss && _figthImage && _bossImage) {
        _figthImage->SetSprite(_bossImage);
    }
}

void FightCanvas::Describe(Fields& fields) { fields.Required("fightText", _fightText); }

void FightCanvas::ShowFightText(Component& owner) {
    _fightText->SetActive(true);
    // A full run ends by scaling the word to zero, so it has to be set back to full size.
    _fightText->SetLocalScale({1, 1});
    // The text and the host are parameters, not captures, because a coroutine's frame keeps its
    // parameters while captures die with the temporary lambda. The host is held by reference, so
    // it must live as long as the routine. The run takes three seconds: 2 before the punch, 0.5
    // for it and 0.5 to shrink.
    _sequence = owner.StartCoroutine([](Ref<GameObject> text, Component& host) -> Routine {
        co_await Seconds(2);
        host.Tweens().PunchScale(text, 0.01F, 0.5F);
        host.Tweens().PunchRotation(text, 1.01F, 2, {.Vibrato = 0, .Elasticity = 1});
        co_await Seconds(0.5);
        host.Tweens().Scale(text, 0, 0.5F);
        co_await Seconds(0.5);
        text->SetActive(false);
    }(_fightText, owner));
}

void FightCanvas::Hide() {
    // Stops the routine first: a wave can be over within those three seconds, and the pending
    // steps would still act on the word.
    if (_sequence) _sequence->Stop();
    _sequence = nullptr;
    _fightText->SetActive(false);
}

void VictoryCanvas::Describe(Fields& fields) {
    fields.Required("victoryWindow", VictoryWindow);
    fields.Required("weaponInventory", WeaponInventory);
}

void DefaultVictoryCanvas::Describe(Fields& fields) {
    VictoryCanvas::Describe(fields);
    fields.Required("multiplyRewardButton", _multiplyRewardButton);
    fields.Required("refuseButton", _refuseButton);
    fields.Required("rewardText", _rewardText);
}

void DefaultVictoryCanvas::Construct(services::AdsService& adsService, Component& owner) {
    _adsService = &adsService;
    _owner = owner;
    // The lambda holds this, so the canvas must stay at one address for as long as the button can
    // be clicked.
    _multiplyRewardButton->Clicked.Subscribe(&owner, [this] {
        // The window closes before the video is tried, so the offer is gone whatever comes of it;
        // the restart canvas does the reverse.
        Hide();
        _adsService->TryShowRewarded(_owner, _multiplyClicked);
    });
    _refuseButton->Clicked.Subscribe(&owner, [this] {
        Hide();
        _adsService->TryShowInterstitial();
    });
}

void DefaultVictoryCanvas::Show(int coinsReward, std::function<void()> onRewardMultiply) {
    _multiplyClicked = std::move(onRewardMultiply);
    _rewardText->SetText(std::to_string(coinsReward));
    EnableGroup(VictoryWindow, 0.3F);
    DisableGroup(WeaponInventory, 0.3F);
}

void DefaultVictoryCanvas::Hide() {
    DisableGroup(VictoryWindow, 0.3F);
    EnableGroup(WeaponInventory, 0.3F);
}

void EventVictoryCanvas::Describe(Fields& fields) {
    VictoryCanvas::Describe(fields);
    fields.Optional("delay", _delay);
}

// Neither the coins nor the callback is used: this window offers no reward and closes by itself
// after _delay.
void EventVictoryCanvas::Show(int /*coinsReward*/, std::function<void()> /*onRewardMultiply*/) {
    EnableGroup(VictoryWindow, 0.3F);
    Canvases::DelayedDisableGroup(VictoryWindow, 0.3F, _delay);
    DisableGroup(WeaponInventory, 0.3F);
}

void RestartCanvas::Describe(Fields& fields) {
    fields.Required("restartWindow", _restartWindow);
    fields.Required("weaponInventory", _weaponInventory);
    fields.Required("restartButton", _restartButton);
    fields.Required("reviveButton", _reviveButton);
}

void RestartCanvas::Construct(services::AdsService& adsService, Component& owner) {
    _adsService = &adsService;
    _owner = owner;
    _reviveButton->Clicked.Subscribe(&owner, [this] {
        // The window goes only when the revive runs: a video closed early leaves the offer open.
        _adsService->TryShowRewarded(_owner, [this] {
            Hide();
            // Show may have been given an empty function, and calling one would throw.
            if (_reviveClicked) _reviveClicked();
        });
    });
    _restartButton->Clicked.Subscribe(&owner, [this] {
        Hide();
        Scenes().Load(Scenes().ActiveIndex());
    });
}

void RestartCanvas::Show(std::function<void()> onRevived) {
    _reviveClicked = std::move(onRevived);
    // The window and the weapon inventory trade places, so it takes a Hide to bring the inventory
    // back.
    EnableGroup(_restartWindow, 0.3F);
    DisableGroup(_weaponInventory, 0.3F);
}

void RestartCanvas::Hide() {
    DisableGroup(_restartWindow, 0.3F);
    EnableGroup(_weaponInventory, 0.3F);
}

// Asks the group itself, so there is no separate flag to fall out of step with it.
bool RestartCanvas::IsShown() const { return _restartWindow->IsInteractable(); }

void ChangeGameStateView::Describe(Fields& fields) {
    fields.Required("fightCanvas", _fightCanvas);
    fields.Required("victoryCanvas", _victoryCanvas);
    fields.Required("eventVictoryCanvas", _eventVictoryCanvas);
    fields.Required("restartCanvas", _restartCanvas);
    fields.Required("figthButton", _figthButton);
}

void ChangeGameStateView::Construct(IWindowsViewHandler& windowsViewHandler, IGameStates& gameStatesHandler,
                                    ICalendar& calendar, IProgressBar& progressBar, IBackpackHandler& backpackHandler,
                                    services::AdsService& adsService, shell::GameMode gameMode, Component& owner) {
    // These are kept as plain pointers and owned elsewhere. The event canvas has no buttons, so it
    // needs no Construct of its own below.
    _backpackHandler = &backpackHandler;
    _windowsViewHandler = &windowsViewHandler;
    _gameStatesHandler = &gameStatesHandler;
    _calendar = &calendar;
    _progressBar = &progressBar;
    _gameMode = gameMode;
    _owner = owner;
    _figthButton->Clicked.Subscribe(&owner, [this] { OnFigthStateStarted(); });
    _restartCanvas.Construct(adsService, owner);
    _victoryCanvas.Construct(adsService, owner);
}

void ChangeGameStateView::OnFigthStateStarted() {
    // Showing the bar zeroes its fill, so this comes before the handler below is told, and
    // progress reported from there is not wiped.
    _progressBar->SetActive(true);
    _calendar->SetActive(false);
    _fightCanvas.ShowFightText(*_owner);
    _gameStatesHandler->OnFigthStateStarted();
    _windowsViewHandler->OnFigthState();
    // The lock lasts through looting: OnLootingState leaves it on, and OnPrepareState undoes it.
    _backpackHandler->LockButton();
}

void ChangeGameStateView::Dispose() {
    // Clear drops all the button's subscribers, not just this view's.
    if (_figthButton) _figthButton->Clicked.Clear();
}

void ChangeGameStateView::OnPrepareState() {
    _calendar->SetActive(true);
    _windowsViewHandler->OnPrepareState();
    _backpackHandler->UnlockButton();
}

void ChangeGameStateView::OnLootingState() {
    _calendar->SetActive(true);
    _windowsViewHandler->OnLootingState();
}

void ChangeGameStateView::OnBossFight() { _progressBar->SetActive(false); }

void ChangeGameStateView::OnSpawnedUpdated(int day, int current, int maxValue) {
    _progressBar->OnValueChanged(day, static_cast<float>(current), static_cast<float>(maxValue));
}

void ChangeGameStateView::OnStateChanged(const std::vector<DayConfig>& states) {
    std::vector<shell::DayType> types;
    // Keeps the order of the states, since the calendar finds a day by its index in the list.
    for (const DayConfig& state : states) types.push_back(state.DayType);
    _calendar->SetDayTypes(types);
}

void ChangeGameStateView::OnWaveDone(int coinsReward, std::function<void()> onRewardMultiply) {
    _progressBar->SetActive(false);
    _calendar->SetActive(true);
    if (_gameMode == shell::GameMode::BrenkoWars || _gameMode == shell::GameMode::FreeROZov) {
        _eventVictoryCanvas.Show(coinsReward, std::move(onRewardMultiply));
    } else {
        _victoryCanvas.Show(coinsReward, std::move(onRewardMultiply));
    }
    _fightCanvas.Hide();
}

void ChangeGameStateView::OnRestart(std::function<void()> onRevived) {
    _restartCanvas.Show(std::move(onRevived));
    _calendar->SetActive(false);
}

void AtentionArrow::Describe(Fields& fields) {
    fields.Required("leftArrow", _leftArrow);
    fields.Required("rightArrow", _rightArrow);
}

void AtentionArrow::Construct(Ref<Camera> camera, GameObject& player, Component& coroutine) {
    _camera = std::move(camera);
    _player = player;
    _coroutine = coroutine;
    // Both arrows start hidden, as UpdateArrow takes an arrow that is on as already announced and
    // would not play its punch.
    _leftArrow->SetActive(false);
    _rightArrow->SetActive(false);
}

void AtentionArrow::OnWaveStarted(const std::vector<Ref<EnemyPresenter>>& enemies) {
    // The list is swapped on each call, but a running Watch is kept, as it reads _enemies afresh
    // at each step. A second loop would update the arrows twice.
    _enemies = enemies;
    if (!_current) _current = _coroutine->StartCoroutine(Watch());
}

void AtentionArrow::OnWaveDone() {
    if (_current) _current->Stop();
    _current = nullptr;
}

Routine AtentionArrow::Watch() {
    // Has no end of its own and runs until OnWaveDone stops it.
    for (;;) {
        co_await NextFixedStep();
        UpdateArrow(ArrowType::Left);
        UpdateArrow(ArrowType::Right);
    }
}

void AtentionArrow::UpdateArrow(ArrowType type) {
    if (!_camera || !_player) return;
    const Rect view = _camera->View();
    const float playerX = _player->Position().X;
    const EnemyPresenter* candidate = nullptr;
    for (const Ref<EnemyPresenter>& enemy : _enemies) {
        // Enemies that are gone or switched off stay in the list and are passed over here, so
        // nobody has to prune it during a wave.
        if (!enemy || !enemy->Object().IsActive()) continue;
        const float x = enemy->Object().Position().X;
        const bool onSide = type == ArrowType::Left ? x < playerX : x > playerX;
        if (onSide && (candidate == nullptr || x < candidate->Object().Position().X)) candidate = enemy.Get();
    }
    // With no enemy on this side the arrow goes off. An enemy exactly on the view's edge does not
    // count as off screen.
    const bool offScreen =
        candidate != nullptr && (type == ArrowType::Left ? candidate->Object().Position().X < view.Min.X
                                                         : candidate->Object().Position().X > view.Max.X);
    const Ref<GameObject>& arrow = type == ArrowType::Left ? _leftArrow : _rightArrow;
    if (!offScreen) {
        Show(type, false);
        return;
    }
    // This runs at each fixed step, so an arrow that is already on must be left alone, or its
    // punch would keep starting over.
    if (arrow->IsActiveSelf()) return;
    Show(type, true);
    arrow->SetLocalScale({1, 1});
    // The Ref is copied into the callback, which outlasts this call, and checked there because the
    // object may be gone by then. Resetting the scale keeps a leftover of this punch out of the
    // next one.
    _coroutine->Tweens().PunchScale(arrow, 0.1F, Duration).Loop(LoopType::Restart, 2).OnComplete([arrow] {
        if (arrow) arrow->SetLocalScale({1, 1});
    });
}

void AtentionArrow::Show(ArrowType type, bool isShown) {
    (type == ArrowType::Left ? _leftArrow : _rightArrow)->SetActive(isShown);
}

// Both are defined here, where types that the header only names are complete.
HUDPresenter::HUDPresenter() = default;
HUDPresenter::~HUDPresenter() = default;

void HUDPresenter::Describe(Fields& fields) {
    fields.Optional("shop", _shop);
    fields.Required("joystick", _joystick);
    fields.Required("calendar", _calendar);
    fields.Required("eventCalendar", _eventCalendar);
    fields.Required("walletView", _walletView);
    fields.Required("progressBar", _progressBar);
    fields.Required("attentionArrow", _attentionArrow);
    fields.Required("gameState", _gameState);
    fields.Optional("windowsViewHandler", _windowsViewHandler);
    fields.Required("weaponButtonsHandler", _weaponButtonsHandler);
    fields.Required("backpackHandler", _backpackHandler);
    fields.Required("homeButton", _homeButton);
    fields.Optional("sandboxButton", _sandboxButton);
    fields.Optional("bossHPBarPosition", _bossHPBarPosition);
    fields.Required("loadNextBaseWindow", _loadNextBaseWindow);
    fields.Optional("tutorPresenter", _tutorPresenter);
}

// CompositeMaster, Player, Data, ShopEventHandler, GameStatesHandler, AdService and WeaponHandler
// are dereferenced here, so they must be set before the call, and so must the parts of Data used
// below.
void HUDPresenter::Construct(const HUDComponents& components) {
    _isEvent = components.GameMode == shell::GameMode::BrenkoWars || components.GameMode == shell::GameMode::FreeROZov;
    _homeButton->Construct(*components.CompositeMaster);
    if (_sandboxButton) _sandboxButton->Construct(*components.CompositeMaster);
    _attentionArrow.Construct(components.Camera, *components.Player, *this);
    // The drone is made only when it is bought, so its gun is looked for at each purchase.
    auto* weapons = dynamic_cast<FireWeaponHandler*>(components.WeaponHandler);
    // Holds the handler's pointer by value, so it can be called after Construct returns. Gives
    // null for a handler of another type, and while there is no drone.
    const auto droneGun = [weapons]() -> IFireWeaponUpgrade* {
        const Ref<CombatDronePresenter> drone = weapons != nullptr ? weapons->Drone() : nullptr;
        return drone ? &drone->Weapon() : nullptr;
    };
    _shop.Construct(*components.Data, components.UpgradeFX, *components.ShopEventHandler, components.PopupMenu,
                    components.AllySpawner, components.UnlockableFloorViews, _backpackHandler,
                    components.FireWeaponUpgrades, droneGun, *this);
    // One calendar is given data and driven by the day flow; the other is faded out at once.
    // FreeROZov takes the event calendar and hides the wallet, while BrenkoWars, though an event
    // too, keeps the ordinary one.
    if (components.GameMode == shell::GameMode::FreeROZov) {
        _gameState.Construct(_windowsViewHandler, *components.GameStatesHandler, _eventCalendar, _progressBar,
                             _backpackHandler, *components.AdService, components.GameMode, *this);
        _calendar.FadeOutNow();
        _eventCalendar.Construct(*components.Data->GameStateData);
        _walletView.Disable();
    } else {
        _gameState.Construct(_windowsViewHandler, *components.GameStatesHandler, _calendar, _progressBar,
                             _backpackHandler, *components.AdService, components.GameMode, *this);
        _eventCalendar.FadeOutNow();
        _calendar.Construct(*components.Data->GameStateData);
    }
    // The weapon buttons come before the backpack, because the backpack is given their Buttons().
    // They already get a reference to it here, though its own Construct has yet to run.
    _weaponButtonsHandler.Construct(*components.Data->LastChosenWeaponData, *components.WeaponHandler, _backpackHandler,
                                    *this);
    _backpackHandler.Construct(*components.Data->WeaponsData, *components.WeaponHandler, _weaponButtonsHandler,
                               _weaponButtonsHandler.Buttons(), *this);
    _progressBar.SetActive(false);
    _loadNextBaseWindow.Construct(components.Camera, components.ConfetyFX, components.Notification, components.GameMode,
                                  *this);
    // Without one of these four helpers the tutorial is left unconstructed, and the rest of the
    // HUD works without it.
    if (_tutorPresenter && components.DoorEntities != nullptr && components.ShopEntities != nullptr &&
        components.GameState != nullptr && components.WuiPresenter != nullptr) {
        _tutorPresenter->Construct(*components.Data, components.Player, *components.DoorEntities,
                                   *components.ShopEntities, *components.GameState, *components.WuiPresenter, _isEvent);
    }
}

// Turning the presenter into its base needs the full type, which the header does not have. Gives
// null without a tutorial.
shell::IHintDisabler* HUDPresenter::HintDisabler() const { return _tutorPresenter.Get(); }

Vec2 HUDPresenter::Direction() const { return _joystick->Direction(); }

}  // namespace tarvelo::grimhold
