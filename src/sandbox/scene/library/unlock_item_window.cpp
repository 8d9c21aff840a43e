/*
 * Offers one locked item at a time: Initialize picks a level notice or a sale, Open animates the
 * panel in, and Purchase pays, unlocks, saves and reports through `OnUnlock`. Construct must come
 * first, since it stores the services and subscribes the buttons. Each opening needs its own
 * Initialize, because Close drops the parameter that Purchase pays from.
 */
#include "sandbox/scene/library/unlock_item_window.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/library/item_access.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/rewards/user_profile_ui.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float Duration = 0.3F;

}  // namespace

void UnlockItemWindow::Describe(Fields& fields) {
    fields.Required("panel", _panel);
    fields.Required("background", _background);
    fields.Optional("alpha", _alpha);
    fields.Required("objectName", _objectName);
    fields.Required("info", _info);
    fields.Required("objectImage", _objectImage);
    fields.Required("purchaseButton", _purchaseButton);
    fields.Required("cancelButton", _cancelButton);
    fields.Required("okButton", _okButton);
    fields.Required("backgroundButton", _backgroundButton);
}

void UnlockItemWindow::Construct(ObjectAccess& objectAccess, GameParamFactory& gameParamFactory, DataLoader& dataLoader,
                                 UserProfileUI& userProfileUI) {
    _objectAccess = objectAccess;
    _gameParamFactory = gameParamFactory;
    _dataLoader = dataLoader;
    _userProfileUI = userProfileUI;
    // Remembered before this window first moves the bar, so that Close can put it back.
    _profileParent = userProfileUI.Object().Parent();

    _purchaseButton->OnClick.Subscribe(this, &UnlockItemWindow::Purchase);
    for (const auto& button : {_cancelButton, _okButton, _backgroundButton}) {
        button->OnClick.Subscribe(this, &UnlockItemWindow::Close);
    }
}

void UnlockItemWindow::Initialize(const LockedObjectConfig& config, ItemAccess& itemAccess) {
    _lockedObjectConfig = config;
    _itemAccess = itemAccess;
    _objectName->SetText(config.Data->Name);
    _objectImage->SetSprite(config.Data->Image);

    const bool isLevel = config.ConditionParam == ParamType::Level;
    // A level is not spent, so no parameter is kept for it and Purchase returns at its first
    // check.
    _gameParam = isLevel ? nullptr : _gameParamFactory->GetParam(config.ConditionParam);
    if (isLevel) {
        ShowOffer(fmt::format("LEVEL {} REQUIRED", config.ConditionValue), false);
    } else if (config.ConditionParam == ParamType::SoftValue) {
        ShowOffer(fmt::format("{} <sprite name=SoftValue>", config.ConditionValue), true);
    }
}

void UnlockItemWindow::Open() {
    BaseWindow::Open();
    // If the window is still inactive after the base call, the profile bar stays where it is and
    // no tween starts.
    if (!Object().IsActiveSelf()) return;
    MoveProfileBar(Object(), true);
    SetButtonsInteractable(false);

    // A closing fade that was still running would end in BaseWindow::Close and shut the window
    // just opened.
    Tweens().KillOwn();
    _background->SetAlpha(0);
    _panel->SetLocalScale({});
    Tweens().Fade(_background, _alpha, Duration).Eased(Ease::Linear).OnComplete([this] {
        SetButtonsInteractable(true);
    });
    Tweens().Scale(_panel, 1, Duration).Eased(Ease::OutBack);
}

void UnlockItemWindow::Close() {
    MoveProfileBar(_profileParent, false);
    SetButtonsInteractable(false);
    // From here on Purchase does nothing, even if it is called again while the panel shrinks.
    _gameParam = nullptr;

    Tweens().KillOwn();
    Tweens().Scale(_panel, 0, Duration).Eased(Ease::InBack);
    // The base class closes the window after the fade, so that the 0.3 seconds of animation can be
    // seen.
    Tweens().Fade(_background, 0, Duration).OnComplete([this] { BaseWindow::Close(); });
}

void UnlockItemWindow::Purchase() {
    const int price = _lockedObjectConfig.ConditionValue;
    // A balance equal to the price is enough: 100 against a price of 100 passes and leaves 0,
    // while 99 returns with nothing changed.
    if (!_gameParam || _gameParam->ValueInt() < price) return;

    _gameParam->ChangeValue(-price);
    _objectAccess->UnlockObject(*_lockedObjectConfig.Data);
    Close();
    _itemAccess->Unlock();
    // Payment and unlocking come before the save, so that both have been made when the snapshot is
    // written.
    _dataLoader->Save();
    OnUnlock();
}

void UnlockItemWindow::ShowOffer(std::string_view info, bool isForSale) {
    _info->SetText(info);
    _okButton->Object().SetActive(!isForSale);
    _cancelButton->Object().SetActive(isForSale);
    _purchaseButton->Object().SetActive(isForSale);
}

void UnlockItemWindow::SetButtonsInteractable(bool isInteractable) {
    // The background button closes the window too, so it is held back with the others during the
    // tweens.
    for (const auto& button : {_purchaseButton, _cancelButton, _okButton, _backgroundButton}) {
        button->SetInteractable(isInteractable);
    }
}

void UnlockItemWindow::MoveProfileBar(Ref<GameObject> parent, bool isShown) {
    _userProfileUI->Object().SetParent(parent);
    _userProfileUI->Object().SetActive(isShown);
}

}  // namespace tarvelo::sandbox
