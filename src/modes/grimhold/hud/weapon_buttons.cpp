/*
 * Drives the two weapon buttons and the switch between hands. A click marks one button active,
 * covers the other with a draining shade and asks the weapon handler for the clicked slot, while a
 * timed routine makes the handler ignore further clicks. TryShow scales the panel in or out by the
 * number of weapons held, and the saved hand is marked once the panel has opened.
 */
#include "modes/grimhold/hud/weapon_buttons.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/grimhold/shop/shop_roles.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::SlotType;

namespace {

constexpr float EmptyCover = 0.01F;

}  // namespace

void WeaponButtonView::Describe(Fields& fields) {
    fields.Optional("type", Type);
    fields.Required("button", _button);
    fields.Required("weaponIcon", _weaponIcon);
    fields.Required("activeFrame", _activeFrame);
    fields.Required("blockingImage", _blockingImage);
    fields.Required("lockingImage", _lockingImage);
}

Sprite WeaponButtonView::WeaponIcon() const { return _weaponIcon->Sprite(); }

void WeaponButtonView::SetIcon(const Sprite& sprite) { _weaponIcon->SetSprite(sprite); }

float WeaponButtonView::CoverFill() const { return _blockingImage->Fill(); }

void WeaponButtonView::Constucrt() { _blockingImage->SetFill(0); }

void WeaponButtonView::Active() {
    _activeFrame->Object().SetActive(true);
    IsActive = IsClicked = true;
}

void WeaponButtonView::Deactive() {
    _activeFrame->Object().SetActive(false);
    IsActive = IsClicked = false;
}

void WeaponButtonView::Block() {
    _blockingImage->SetFill(1);
    _button->SetInteractable(false);
    IsBlocked = true;
}

void WeaponButtonView::UnBlock() {
    _blockingImage->SetFill(0);
    IsBlocked = false;
    // Blocking and locking are separate holds on one button, and it responds only when both are
    // gone. After Block, Lock and UnBlock it stays off until Unlock.
    _button->SetInteractable(!IsLocked);
}

void WeaponButtonView::Lock() {
    _lockingImage->Object().SetActive(true);
    _button->SetInteractable(false);
    IsLocked = true;
}

void WeaponButtonView::Unlock() {
    _lockingImage->Object().SetActive(false);
    IsLocked = false;
    _button->SetInteractable(!IsBlocked);
}

void WeaponButtonView::OnClicked(float time) {
    // The earlier drain is stopped first, or two routines would write the same fill.
    if (_drain) _drain->Stop();
    // Has to be full before the routine starts, because Drain loops on the fill and would end at
    // once on an empty cover.
    _blockingImage->SetFill(1);
    _drain = StartCoroutine(Drain(time));
}

Routine WeaponButtonView::Drain(float time) {
    const float start = time;
    while (_blockingImage->Fill() > EmptyCover) {
        co_await NextFrame();
        time -= Time().Delta();
        // With a time of 2, half a second leaves 1.5 / 2 = 0.75. The clamp catches the last frame,
        // when the time can drop below zero. The starting time is the divisor, so it must be above
        // zero.
        _blockingImage->SetFill(std::clamp(time / start, 0.0F, 1.0F));
    }
    // The loop may stop with up to a hundredth still covered; this clears the rest.
    _blockingImage->SetFill(0);
    _drain = nullptr;
}

void WeaponButtonsHandler::Describe(Fields& fields) {
    fields.Required("leftButton", _leftButton);
    fields.Required("rightButton", _rightButton);
    fields.Required("windowTransform", _windowTransform);
}

void WeaponButtonsHandler::Construct(shell::LastChosenWeaponData& data, IWeaponHandler& weaponHandler,
                                     IBackpackHandler& backpackHandler, Component& coroutine) {
    _data = &data;
    _weaponHandler = &weaponHandler;
    _backpackHandler = &backpackHandler;
    _coroutine = coroutine;
    _leftButton->Button()->Clicked.Subscribe(&coroutine, [this] { OnClick(*_leftButton, *_rightButton); });
    _rightButton->Button()->Clicked.Subscribe(&coroutine, [this] { OnClick(*_rightButton, *_leftButton); });
    // Starts at no size, so that TryShow has something to grow from.
    _windowTransform->SetLocalScale({0, 0});
    TryShow();
    _leftButton->Constucrt();
    _rightButton->Constucrt();
}

void WeaponButtonsHandler::TryShow() {
    // The handler is null until Construct has run, so an earlier call does nothing.
    if (_weaponHandler == nullptr) return;
    TweenFactory::Kill(_tween);
    if (_weaponHandler->HasOneWeapon()) {
        _tween = _coroutine->Tweens().Scale(_windowTransform, 0, Time);
        return;
    }
    _backpackHandler->UnlockButton();
    for (const Ref<WeaponButtonView>& button : {_leftButton, _rightButton}) {
        button->SetIcon(_weaponHandler->GetSpriteByType(button->Type));
        button->WeaponType = _weaponHandler->GetType(button->Type);
    }
    _tween = &_coroutine->Tweens().Scale(_windowTransform, 1, Time).OnComplete([this] { MarkSavedHand(); });
}

void WeaponButtonsHandler::MarkSavedHand() {
    // Any saved slot other than Right marks the left button.
    if (_data->SlotType == SlotType::Right) {
        _rightButton->Active();
        _leftButton->Deactive();
    } else {
        _leftButton->Active();
        _rightButton->Deactive();
    }
}

void WeaponButtonsHandler::OnClick(WeaponButtonView& clicked, WeaponButtonView& other) {
    if (_current) return;
    // Read before Active sets the flag. A click on the button already in use leaves the other
    // uncovered, though it still starts the lock.
    if (!clicked.IsClicked) other.OnClicked(Delay);
    _current = _coroutine->StartCoroutine(SwitchLock());
    clicked.Active();
    other.Deactive();
    _weaponHandler->ChangeWeaponBySlotType(clicked.Type);
}

Routine WeaponButtonsHandler::SwitchLock() {
    co_await Seconds(Delay);
    // An empty handle is what lets OnClick through again; without this, only the first click would
    // ever count.
    _current = nullptr;
}

}  // namespace tarvelo::grimhold
