#pragma once

#include "sandbox/scene/library/page.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::engine {
class Label;
class ScrollView;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class IEventGUIDHolder;
class LinkService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

class DAnimation;
class GameParamFactory;
class LibraryGameObjects;
class ObjectAccess;
class Pool;

/// The item library. It shows either the strip of categories or one category's page, and below them the buttons
/// that clear the scene. It moves in real time, so that slow motion does not hold the player up.
class SandboxWindow : public BaseWindow {
public:
    struct Services {
        engine::Ref<shell::CoinsService> Coins;
        engine::Ref<services::IEventGUIDHolder> Registry;
        engine::Ref<GameParamFactory> Params;
        engine::Ref<services::LinkService> Links;
        engine::Ref<LibraryGameObjects> Catalogue;
        engine::Ref<ObjectAccess> Access;
        engine::Ref<sandbox::Hand> Hand;
        engine::Ref<sandbox::Pool> Pool;
    };

    void Describe(engine::Fields& fields) override;
    void Construct(const Services& services);

    /// Builds the tabs and the tiles, in the catalogue's order.
    void Initialize();

private:
    /// A part of the window that comes and goes.
    struct Popup {
        engine::Ref<DAnimation> Show;
        engine::Ref<DAnimation> Hide;

        void Describe(engine::Fields& fields);
        void SetShown(bool isShown) const;
    };

    void AddTile(engine::Config<BaseData> data);
    Page& PageOf(ChooseType type);
    bool IsHiddenByRegistry(const std::string& id) const;

    void OpenPage(Page& page);
    void ClosePage();
    void ShowPageParts(bool isShown);
    void DrawCategoryName();
    void ToggleClearSubmenu();
    void ClearCurrentCategory();

    std::vector<ChooseStruct> _types;
    engine::Template<Page> _page;
    engine::Template<UIContainer> _listForItems;
    engine::Ref<engine::GameObject> _rootPages;
    engine::Ref<engine::GameObject> _rootListForItems;
    engine::Ref<engine::ScrollView> _categoryScrollView;
    engine::Ref<engine::Label> _categoryName;
    engine::Ref<engine::Button> _comebackButton;
    engine::Ref<engine::Button> _clearSubmenu;
    engine::Ref<engine::Button> _clearAll;
    engine::Ref<engine::Button> _clearCategory;
    engine::Ref<engine::Image> _clearSubmenuIcon;
    engine::Color _selectedColor;
    Popup _categories;
    Popup _items;
    Popup _comebackPopup;
    Popup _categoryNamePopup;
    Popup _clearAllPopup;
    Popup _clearCategoryPopup;

    Services _services;
    std::vector<engine::Ref<Page>> _pages;
    engine::Ref<Page> _currentPage;  // stays after it has been closed
    bool _isPageOpen = false;
    bool _isSubmenuOpen = false;
};

}  // namespace tarvelo::sandbox
