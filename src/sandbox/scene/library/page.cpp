#include "sandbox/scene/library/page.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sandbox/scene/library/item.h"
#include "sandbox/scene/touch/hand.h"
#include "shell/coins/coins_service.h"

namespace tarvelo::sandbox {

using namespace engine;

void ChooseStruct::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("icon", Icon);
    fields.Required("header", Header);
}

void UIContainer::Describe(Fields& fields) { fields.Required("item", Item); }

void Page::Describe(Fields& fields) {
    fields.Required("itemPrefab", _itemPrefab);
    fields.Required("button", _button);
    fields.Required("image", _image);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("selectedColor", _selectedColor);
    fields.Required("normalColor", _normalColor);
}

void Page::Construct(shell::CoinsService& coinsService, Hand& hand, const ChooseStruct& category,
                     UIContainer& content) {
    _coinsService = coinsService;
    _hand = hand;
    _category = category;
    _contentPage = content;

    Object().SetName(std::string(EnumName(category.Type)));
    _image->SetSprite(category.Icon);
    _image->SetEnabled(static_cast<bool>(category.Icon));
    _button->Clicked.Subscribe(this, [this] { Chosen(*this); });
    hand.OnSpawnObject.Subscribe(this, &Page::PayForSpawn);
    SetOpen(false);
}

Item& Page::AddNewItem() {
    Item& tile = *Instantiate(_itemPrefab, _contentPage->Item);
    tile.Chosen.Subscribe(this, &Page::ChangeItem);
    return tile;
}

void Page::CloseWindow() {
    SetOpen(false);
    ClearItem();
}

void Page::SetOpen(bool isOpen) {
    _contentPage->Object().SetActive(isOpen);
    _backgroundImage->SetColor(isOpen ? _selectedColor : _normalColor);
}

void Page::ChangeItem(Item& tile) {
    if (_currentItem.Get() == &tile) return ClearItem();
    if (!_coinsService->CanBuy(tile.CurrentData()->Price)) return;

    ClearItem();
    _currentItem = tile;
    tile.Select();
    _hand->AddDate(_category.Type, tile.CurrentData());
}

void Page::ClearItem() {
    if (!_currentItem) return;
    std::exchange(_currentItem, nullptr)->Deselect();
    _hand->RemoveLastDate();
}

void Page::PayForSpawn() {
    if (_currentItem) _coinsService->TryBuy(_currentItem->CurrentData()->Price);
}

}  // namespace tarvelo::sandbox
