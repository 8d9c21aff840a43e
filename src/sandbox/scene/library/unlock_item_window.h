#pragma once

#include "sandbox/scene/progress/object_access.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;
class GameParamFactory;
class ItemAccess;
class UserProfileUI;

/// Says what a locked item asks for, and sells it when that is a price. The profile bar comes along while it is open.
class UnlockItemWindow : public BaseWindow {
public:
    engine::Event<> OnUnlock;

    void Describe(engine::Fields& fields) override;
    void Construct(ObjectAccess& objectAccess, GameParamFactory& gameParamFactory, DataLoader& dataLoader,
                   UserProfileUI& userProfileUI);
    void Initialize(const LockedObjectConfig& config, ItemAccess& itemAccess);

    void Open() override;
    void Close() override;

private:
    void Purchase();
    void ShowOffer(std::string_view info, bool isForSale);
    void SetButtonsInteractable(bool isInteractable);
    void MoveProfileBar(engine::Ref<engine::GameObject> parent, bool isShown);

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Image> _background;
    float _alpha = 1;
    engine::Ref<engine::Label> _objectName;
    engine::Ref<engine::Label> _info;
    engine::Ref<engine::Image> _objectImage;
    engine::Ref<BaseButton> _purchaseButton;
    engine::Ref<BaseButton> _cancelButton;
    engine::Ref<BaseButton> _okButton;
    engine::Ref<BaseButton> _backgroundButton;

    engine::Ref<ObjectAccess> _objectAccess;
    engine::Ref<GameParamFactory> _gameParamFactory;
    engine::Ref<DataLoader> _dataLoader;
    engine::Ref<UserProfileUI> _userProfileUI;
    engine::Ref<engine::GameObject> _profileParent;
    LockedObjectConfig _lockedObjectConfig;
    engine::Ref<ItemAccess> _itemAccess;
    engine::Ref<GameParam> _gameParam;  // what the price is paid from
};

}  // namespace tarvelo::sandbox
