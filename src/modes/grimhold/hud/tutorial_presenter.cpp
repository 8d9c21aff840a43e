/*
 * Runs the lessons as a chain of coroutines over saved progress flags. Construct starts the touch
 * hint, then either the whole chain or, on events, the finger step alone. A step shows its
 * pointers through the Enable methods, polls the game until a condition holds, clears them with
 * DisableHint and sets its own flag. Those flags are what lets a later run resume at the first
 * unfinished step.
 */
#include "modes/grimhold/hud/tutorial_presenter.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "modes/grimhold/base/floor_shops.h"
#include "modes/grimhold/days/tutor_info.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/hud/wui_presenter.h"
#include "modes/grimhold/shop/shop_collision.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::grimhold {

using namespace engine;
namespace Canvases = shell::ExtentionsCanvases;

namespace {

constexpr float PointerLoop = 0.7F;
constexpr float FingerPunch = 1.01F;
constexpr float HudArrowPunch = 0.3F;
constexpr float ArrowJumpPower = 1;
constexpr float ArrowJumpTime = 0.6F;
constexpr float StepPause = 1;
constexpr float NearWeaponZone = 100;  // squared: 10 units
constexpr float AtWeaponZone = 4;      // squared: 2 units
constexpr float AtFloorZone = 2;       // squared
constexpr Vec2 OverDoor{0, 3};
constexpr Vec2 OverWeaponZone{0, 3};
constexpr Vec2 OverFloorZone{0, 2};

/// Stops a looping pointer and puts its size back.
void Stop(Ref<Tween>& tween, const Ref<CanvasGroup>& group) {
    TweenFactory::Kill(tween);
    tween = nullptr;
    // A pulse is cut at whatever size it had reached; without this reset the next one would start
    // from that size.
    if (group) group->Object().SetLocalScale({1, 1});
}

}  // namespace

void TutorialPresenter::Describe(Fields& fields) {
    fields.Required("hudArrow", _hudArrow);
    fields.Required("tutorHint", _tutorHint);
    fields.Required("finger", _finger);
    fields.Required("fightButton", _fightButton);
}

// The references are kept as pointers, so the data, doors, shops and game state must outlive this
// component and its routines.
void TutorialPresenter::Construct(shell::GrimholdZData& data, Ref<GameObject> playerPosition,
                                  IDoorEntities& doorEntities, IShopEntities& shopEntities, ITutorInfo& gameState,
                                  WUIPresenter& wuiPresenter, bool isEvent) {
    _data = &data;
    _playerPosition = std::move(playerPosition);
    _doorEntities = &doorEntities;
    _shopEntities = &shopEntities;
    _gameState = &gameState;
    _isEvent = isEvent;
    _tutorData = &*data.TutorProgressData;
    _wuiArrow = wuiPresenter.WorldArrow();
    // Started even when the tutorial is done, since the hint is separate from the steps. The
    // handle is kept so that FullTutorial can wait for this routine instead of starting another.
    _startHint = StartCoroutine(StartHint());
    if (_tutorData->TutorDone) return;
    if (_isEvent) {
        StartCoroutine(FirstStep());
    } else {
        StartCoroutine(FullTutorial());
    }
}

Routine TutorialPresenter::StartHint() {
    for (;;) {
        // A hint that is already invisible ends the routine without setting the flag; only a touch
        // sets it.
        if (_tutorHint->Alpha() <= 0) co_return;
        if (Input().IsPointerHeld()) {
            Canvases::DisableGroup(_tutorHint, FadeDuration);
            _tutorData->StartHint = true;
            co_return;
        }
        co_await NextFrame();
    }
}

// Steps run strictly one after another. With FirstStep and SecondStep saved, the chain begins at
// ThirdStep; a step cut short has no flag yet and is played again from its start.
Routine TutorialPresenter::FullTutorial() {
    if (!_tutorData->StartHint && _startHint) co_await Finished(_startHint);
    if (!_tutorData->FirstStep) co_await Finished(StartCoroutine(FirstStep()));
    if (!_tutorData->SecondStep) co_await Finished(StartCoroutine(SecondStep()));
    if (!_tutorData->ThirdStep) co_await Finished(StartCoroutine(ThirdStep()));
    if (!_tutorData->FourthStep) co_await Finished(StartCoroutine(FourthStep()));
}

Routine TutorialPresenter::FirstStep() {
    _fightButton->Clicked.Subscribe(this, [this] { OnCliked(); });
    EnableFinger(_fightButton->Object());
    co_await Until([this] { return _hasCliked; });
    _hasCliked = false;
    DisableHint();
    // An event plays no further step, so the whole tutorial is closed here; otherwise Construct
    // would start the finger again next time.
    if (_isEvent) _tutorData->TutorDone = true;
    _tutorData->FirstStep = true;
}

Routine TutorialPresenter::SecondStep() {
    co_await Until([this] { return !_gameState->IsPredicatedStarted(); });
    co_await Until([this] { return _data->ProgressData->WaveNumber > 0; });
    // Gives the first door in list order that reports itself reached, or null. It scans anew on
    // each call, so a door that changes during the wait is noticed.
    const auto broken = [this]() -> Ref<DoorPresenter> {
        for (const Ref<DoorPresenter>& door : _doorEntities->Doors()) {
            if (door && door->IsPredicatedReached()) return door;
        }
        return nullptr;
    };
    // Capturing by reference holds across the wait because the scan lives in this routine's own
    // frame.
    co_await Until([&] { return static_cast<bool>(broken()); });
    const Ref<DoorPresenter> door = broken();
    // The door may be reached while the game state still reports a start, so the arrow is held
    // back until that is over.
    co_await Until([this] { return !_gameState->IsPredicatedStarted(); });
    EnableWUIArrow(door->Object(), OverDoor);
    // An emptied reference also ends the wait, so the step cannot hang on a door that is gone.
    co_await Until([door] { return !door || door->IsPredicatedStarted(); });
    DisableHint();
    _tutorData->SecondStep = true;
}

Routine TutorialPresenter::ThirdStep() {
    // The fight button stays hidden for the whole walk, so each way through the step has to reach
    // the call that shows it again.
    SetFightButtonShown(false);
    co_await Seconds(StepPause);
    EnableHUDArrow(ArrowSide::Left);
    Ref<ShopCollisionPresenter> zone;
    for (const Ref<ShopCollisionPresenter>& shop : _shopEntities->Shops()) {
        if (shop && shop->Type() == ShopsType::WeaponUpgrade) {
            zone = shop;
            break;
        }
    }
    if (zone) {
        EnableWUIArrow(zone->Object(), OverWeaponZone);
        // The walk has two ranges. At 6 units the square is 36: under 100, so the screen arrow
        // goes, but over 4, so the arrow over the zone stays until the player is within 2 units.
        co_await Until([this, zone] { return !zone || SquaredDistanceTo(zone->Object()) <= NearWeaponZone; });
    }
    Canvases::DisableFade(_hudArrow, FadeDuration);
    Stop(_tweenHudArrow, _hudArrow);
    if (zone) co_await Until([this, zone] { return !zone || SquaredDistanceTo(zone->Object()) <= AtWeaponZone; });
    DisableHint();
    SetFightButtonShown(true);
    _tutorData->ThirdStep = true;
}

Routine TutorialPresenter::FourthStep() {
    SetFightButtonShown(false);
    co_await Seconds(StepPause);
    Ref<ShopCollisionPresenter> zone;
    for (const Ref<ShopCollisionPresenter>& shop : _shopEntities->Shops()) {
        if (shop && shop->Type() == ShopsType::BaseUpgrade) {
            zone = shop;
            break;
        }
    }
    // With no zone, or an inactive one, the walk is skipped, yet the step and the whole tutorial
    // are still marked done below.
    if (zone && zone->Object().IsActive()) {
        EnableWUIArrow(zone->Object(), OverFloorZone);
        // The limit is about 1.4 units: an offset of (1, 1) gives 2 and just passes.
        co_await Until([this, zone] { return !zone || SquaredDistanceTo(zone->Object()) <= AtFloorZone; });
        DisableHint();
    }
    SetFightButtonShown(true);
    _tutorData->FourthStep = true;
    _tutorData->TutorDone = true;
}

// Clears the pointers only. A step that is waiting goes on waiting for its own condition.
void TutorialPresenter::DisableHint() {
    Canvases::DisableFade(_finger, FadeDuration);
    Canvases::DisableFade(_hudArrow, FadeDuration);
    if (_wuiArrow) Canvases::DisableFade(_wuiArrow, FadeDuration);
    Stop(_tweenFinger, _finger);
    Stop(_tweenHudArrow, _hudArrow);
    // The arrow in the world hops instead of pulsing, so its tween is killed without a size reset.
    TweenFactory::Kill(_tweenWUIArrow);
    _tweenWUIArrow = nullptr;
}

void TutorialPresenter::EnableFinger(GameObject& target) {
    // On a control, its middle.
    const Ref<RectTransform> rect = target.GetComponent<RectTransform>();
    _finger->Object().SetPosition(rect ? rect->WorldBounds().Centre() : target.Position());
    Canvases::EnableFade(_finger, FadeDuration);
    // The old loop has to end first, or two tweens would drive the same scale.
    Stop(_tweenFinger, _finger);
    _tweenFinger = Tweens()
                       .PunchScale(_finger->Object(), FingerPunch, PointerLoop, {.Vibrato = 0, .Elasticity = 0})
                       .Loop(LoopType::Restart);
}

void TutorialPresenter::EnableHUDArrow(ArrowSide side) {
    // At angle 0 the arrow serves the left side, so the right side is a half turn.
    _hudArrow->Object().SetLocalAngle(side == ArrowSide::Right ? 180 : 0);
    Canvases::EnableFade(_hudArrow, FadeDuration);
    Stop(_tweenHudArrow, _hudArrow);
    _tweenHudArrow = Tweens()
                         .PunchScale(_hudArrow->Object(), HudArrowPunch, PointerLoop, {.Vibrato = 0, .Elasticity = 0})
                         .Loop(LoopType::Restart);
}

void TutorialPresenter::EnableWUIArrow(GameObject& target, Vec2 offset) {
    if (!_wuiArrow) return;
    TweenFactory::Kill(_tweenWUIArrow);
    GameObject& arrow = _wuiArrow->Object();
    // Placed before the jump is built, because the jump lands on the arrow's own position and so
    // hops on the spot. A door at (4, 1) with offset (0, 3) puts it at (4, 4). The target is read
    // once, so the arrow does not follow it.
    arrow.SetPosition(target.Position() + offset);
    Canvases::EnableFade(_wuiArrow, FadeDuration);
    _tweenWUIArrow = Tweens().Jump(arrow, arrow.Position(), ArrowJumpPower, 0, ArrowJumpTime).Loop(LoopType::Restart);
}

// Left squared to match the zone limits: an offset of (3, 4) gives 25, not 5.
float TutorialPresenter::SquaredDistanceTo(const GameObject& target) const {
    return (_playerPosition->Position() - target.Position()).SquaredLength();
}

void TutorialPresenter::SetFightButtonShown(bool shown) { _fightButton->Object().SetActive(shown); }

}  // namespace tarvelo::grimhold
