#pragma once

#include "engine/core/color.h"
#include "sandbox/scene/library/base_data.h"

namespace tarvelo::engine {
class Button;
class Image;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CoinsService;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class Hand;
class Item;

/// How the library shows a category.
struct ChooseStruct {
    ChooseType Type = ChooseType::Unit;
    engine::Sprite Icon;
    std::string Header;

    void Describe(engine::Fields& fields);
};

/// On the top of a page's content: says where the tiles go.
class UIContainer : public engine::Component {
public:
    engine::Ref<engine::GameObject> Item;

    void Describe(engine::Fields& fields) override;
};

/// One category of the library: its tab, and its tiles. It puts the selected item into the hand,
/// and pays for each one that is spawned.
class Page : public engine::Component {
public:
    engine::Template<Item> ItemPrefab;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Color SelectedColor;
    engine::Color NormalColor;

    engine::Event<Page&> Chosen;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::CoinsService& coinsService, Hand& hand, const ChooseStruct& category, UIContainer& content);

    const ChooseStruct& Category() const { return _category; }

    /// The caller constructs it.
    Item& AddNewItem();

    void OpenWindow() { SetOpen(true); }

    /// Empties the hand too.
    void CloseWindow();

private:
    void SetOpen(bool isOpen);
    void ChangeItem(Item& tile);
    void ClearItem();
    void PayForSpawn();

    ChooseStruct _category;
    engine::Ref<engine::GameObject> _contentPage;
    engine::Ref<engine::GameObject> _contentForItems;
    engine::Ref<shell::CoinsService> _coinsService;
    engine::Ref<Hand> _hand;
    engine::Ref<Item> _currentItem;
};

}  // namespace tarvelo::sandbox
