/*
 * Runs one category of the library, from its tab to the choice of a tile. A click on a tile goes
 * to ChangeItem, which keeps at most one tile selected and the hand in step with it. When the hand
 * reports a spawn, the page with a selected tile pays. Construct must come before the other calls,
 * since it sets the content objects and services they use.
 */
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
    fields.Required("itemPrefab", ItemPrefab);
    fields.Required("button", Button);
    fields.Required("image", Image);
    fields.Required("backgroundImage", BackgroundImage);
    fields.Required("selectedColor", SelectedColor);
    fields.Required("normalColor", NormalColor);
}

void Page::Construct(shell::CoinsService& coinsService, Hand& hand, const ChooseStruct& category,
                     UIContainer& content) {
    _coinsService = coinsService;
    _hand = hand;
    _category = category;
    _contentPage = content.Object();
    _contentForItems = content.Item;

    Object().SetName(std::string(EnumName(category.Type)));
    Image->SetSprite(category.Icon);
    // Without an icon the image is switched off, so that no empty picture is drawn on the tab.
    Image->SetEnabled(static_cast<bool>(category.Icon));
    Button->Clicked.Subscribe(this, [this] { Chosen(*this); });
    hand.OnSpawnObject.Subscribe(this, &Page::PayForSpawn);
    // Comes after the content page is set, because SetOpen uses it. A page starts closed.
    SetOpen(false);
}

Item& Page::AddNewItem() {
    Item& tile = *Instantiate(ItemPrefab, _contentForItems);
    tile.Chosen.Subscribe(this, &Page::ChangeItem);
    return tile;
}

void Page::CloseWindow() {
    SetOpen(false);
    ClearItem();
}

void Page::SetOpen(bool isOpen) {
    _contentPage->SetActive(isOpen);
    BackgroundImage->SetColor(isOpen ? SelectedColor : NormalColor);
}

// A second click on the selected tile deselects it. If the coins do not suffice for the new tile,
// the former selection stays as it was.
void Page::ChangeItem(Item& tile) {
    if (_currentItem.Get() == &tile) return ClearItem();
    if (!_coinsService->CanBuy(tile.CurrentData()->Price)) return;

    // Must precede AddDate: clearing also calls RemoveLastDate on the hand, which could otherwise
    // take out the entry just added.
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

// Every page hears of every spawn, so the check for a selected tile keeps the others from paying
// too. Choosing itself costs nothing: an item priced 5 and spawned three times leads to three
// purchases of 5.
void Page::PayForSpawn() {
    if (_currentItem) _coinsService->TryBuy(_currentItem->CurrentData()->Price);
}

}  // namespace tarvelo::sandbox
