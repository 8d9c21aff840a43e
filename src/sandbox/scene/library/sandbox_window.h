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
    std::vector<ChooseStruct> Types;
    engine::Template<sandbox::Page> Page;
    engine::Template<UIContainer> ListForItems;
    engine::Ref<engine::GameObject> RootPages;
    engine::Ref<engine::GameObject> RootListForItems;
    engine::Ref<engine::ScrollView> CategoryScrollView;
    engine::Ref<engine::Label> CategoryName;
    engine::Ref<engine::Label> ClearCategoryText;
    engine::Ref<engine::Button> ComebackButton;
    engine::Ref<engine::Button> ClearSubmenu;
    engine::Ref<engine::Button> ClearAll;
    engine::Ref<engine::Button> ClearCategory;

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

    void LoadLibrary();
    void AddTile(engine::Config<BaseData> data);
    sandbox::Page& PageOf(ChooseType type);
    bool IsHiddenByRegistry(const std::string& id) const;

    void OpenPage(sandbox::Page& page);
    void ClosePage();
    void ShowPageParts(bool isShown);
    void DrawCategoryName();
    void ToggleClearSubmenu();
    void ClearCurrentCategory();

    engine::Ref<engine::Image> _clearSubmenuIcon;
    engine::Color _selectedColor;
    Popup _showCategories;
    Popup _showItems;
    Popup _comebackPopup;
    Popup _categoryNamePopup;
    Popup _clearAllPopup;
    Popup _clearCategoryPopup;

    Services _services;
    std::vector<engine::Ref<sandbox::Page>> _pages;
    engine::Ref<sandbox::Page> _currentPage;  // stays after it has been closed
    bool _isPageOpen = false;
    bool _isSubmenuOpen = false;
};

}  // namespace tarvelo::sandbox
