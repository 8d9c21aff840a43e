/*
 * Builds the library from the catalogue and switches between the list of categories and one open
 * page. Construct stores the services, and Initialize then wires the buttons and adds the tiles,
 * at once or as soon as the access data is ready. Pages are made on demand, when the first entry
 * of their category turns up. From then on the current page, the open flag and the submenu flag
 * decide which animated parts are shown.
 */
#include "sandbox/scene/library/sandbox_window.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "sandbox/core/animation/d_animation.h"
#include "sandbox/scene/library/item.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/progress/object_access.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "services/unlocks/event_guid_holder.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Given to the scroll view as a velocity, so the list is set moving and not placed.
constexpr Vec2 BackToTop{0, -800};

}  // namespace

void SandboxWindow::Popup::Describe(Fields& fields) {
    fields.Required("show", Show);
    fields.Required("hide", Hide);
}

// Both animations are stopped first; otherwise a hide still running could finish after a new show
// and switch the part off. Hiding a part that is already inactive does nothing, so callers need
// not check.
void SandboxWindow::Popup::SetShown(bool isShown) const {
    Show->Kill();
    Hide->Kill();
    // The part is the target of the show animation, while the end of hiding switches off the
    // target of the hide animation. Content has to give both the same object.
    GameObject& part = Show->Target();
    if (isShown) {
        part.SetActive(true);
        part.SetLocalScale({});
        Show->ReInit().Restart();
    } else if (part.IsActiveSelf()) {
        Hide->ReInit().Restart();
    }
}

void SandboxWindow::Describe(Fields& fields) {
    fields.Required("types", Types);
    fields.Required("page", Page);
    fields.Required("listForItems", ListForItems);
    fields.Required("rootPages", RootPages);
    fields.Required("rootListForItems", RootListForItems);
    fields.Required("categoryScrollView", CategoryScrollView);
    fields.Required("categoryName", CategoryName);
    fields.Required("clearCategoryText", ClearCategoryText);
    fields.Required("comebackButton", ComebackButton);
    fields.Required("clearSubmenu", ClearSubmenu);
    fields.Required("clearAll", ClearAll);
    fields.Required("clearCategory", ClearCategory);
    fields.Required("clearSubmenuIcon", _clearSubmenuIcon);
    fields.Required("selectedColor", _selectedColor);
    fields.Required("showCategories", _showCategories);
    fields.Required("showItems", _showItems);
    fields.Required("comebackPopup", _comebackPopup);
    fields.Required("categoryNamePopup", _categoryNamePopup);
    fields.Required("clearAllPopup", _clearAllPopup);
    fields.Required("clearCategoryPopup", _clearCategoryPopup);
}

void SandboxWindow::Construct(const Services& services) {
    _services = services;
    // The header of the unit page contains the number of characters, so it has to be redrawn when
    // that changes.
    services.Pool->OnChangeUnits.Subscribe(this, &SandboxWindow::DrawCategoryName);
}

void SandboxWindow::Initialize() {
    for (const Popup* popup :
         {&_showCategories, &_showItems, &_comebackPopup, &_categoryNamePopup, &_clearAllPopup, &_clearCategoryPopup}) {
        // The handler keeps a pointer to the popup, which works because the popups are members of
        // this window and not copies.
        popup->Hide->Completed.Subscribe(this, [popup] { popup->Hide->Target().SetActive(false); });
    }
    ComebackButton->Clicked.Subscribe(this, &SandboxWindow::ClosePage);
    ClearSubmenu->Clicked.Subscribe(this, &SandboxWindow::ToggleClearSubmenu);
    ClearCategory->Clicked.Subscribe(this, &SandboxWindow::ClearCurrentCategory);
    ClearAll->Clicked.Subscribe(this, [this] { _services.Pool->ClearAll(); });

    // The access data may be ready before this window is. Waiting for the event alone would then
    // leave the library empty.
    if (_services.Access->Initialized()) {
        LoadLibrary();
    } else {
        _services.Access->OnInitialized.Subscribe(this, &SandboxWindow::LoadLibrary);
    }
    CategoryScrollView->SetVelocity(BackToTop);
}

void SandboxWindow::LoadLibrary() {
    // Keeps a second raise of the event from adding all the tiles again.
    _services.Access->OnInitialized.Unsubscribe(this);
    for (const Config<BaseData>& data : _services.Catalogue->GetAllData()) AddTile(data);
}

void SandboxWindow::AddTile(Config<BaseData> data) {
    Item& tile = PageOf(data->Type).AddNewItem();
    tile.Construct(*_services.Params, *_services.Links, data);
    // A hidden entry still gets its tile, only inactive.
    tile.Object().SetActive(!IsHiddenByRegistry(data->Id));

    if (_services.Access->IsUnlocked(data->Id)) return;
    // Without a lock config the tile stays usable, since ItemAccess starts out unlocked.
    if (const auto lock = _services.Access->GetLockedConfig(data)) tile.CreateUnlockCondition(*lock);
}

// Finds the page of a category or makes it, so a category without entries gets no tab.
Page& SandboxWindow::PageOf(ChooseType type) {
    for (const Ref<sandbox::Page>& page : _pages) {
        if (page->Category().Type == type) return *page;
    }

    // A category that is not listed in Types still gets a page, but with an empty header and no
    // icon.
    const auto listed = std::ranges::find(Types, type, &ChooseStruct::Type);
    // Page here is the member that holds the template, which hides the class of that name; hence
    // the qualified type.
    sandbox::Page& page = *_pages.emplace_back(Instantiate(Page, RootPages));
    page.Construct(*_services.Coins, *_services.Hand, listed != Types.end() ? *listed : ChooseStruct{type, {}, {}},
                   *Instantiate(ListForItems, RootListForItems));
    page.Chosen.Subscribe(this, &SandboxWindow::OpenPage);
    return page;
}

// Hidden means known to the registry but not yet saved there. An id that the registry does not
// list at all is shown, so ordinary entries need no registration.
bool SandboxWindow::IsHiddenByRegistry(const std::string& id) const {
    return std::ranges::count(_services.Registry->AllGUIDs(), id) > 0 &&
           std::ranges::count(_services.Registry->SavedGUIDs(), id) == 0;
}

void SandboxWindow::OpenPage(sandbox::Page& page) {
    // The old page is closed before the new one opens. If both are the same page, this order
    // leaves it open with its selection cleared; the other way round it would end up closed.
    if (_currentPage) _currentPage->CloseWindow();
    _currentPage = page;
    page.OpenWindow();
    DrawCategoryName();
    ShowPageParts(true);
}

void SandboxWindow::ClosePage() {
    // The flag is needed because _currentPage stays set after closing, so it cannot tell whether a
    // page is open.
    if (!_isPageOpen) return;
    _currentPage->CloseWindow();
    ShowPageParts(false);
    CategoryScrollView->SetVelocity(BackToTop);
}

// Categories and items take turns: showing one hides the other. The button for clearing a category
// follows the page only while the submenu is open.
void SandboxWindow::ShowPageParts(bool isShown) {
    _isPageOpen = isShown;
    _showCategories.SetShown(!isShown);
    _showItems.SetShown(isShown);
    _comebackPopup.SetShown(isShown);
    _categoryNamePopup.SetShown(isShown);
    if (_isSubmenuOpen) _clearCategoryPopup.SetShown(isShown);
}

// Also runs when the pool changes, perhaps before a page was ever opened, hence the first check.
// For units the count is added: the header Units with 3 characters and a limit of 10 becomes
// "Units (3/10)".
void SandboxWindow::DrawCategoryName() {
    if (!_currentPage) return;
    const ChooseStruct& category = _currentPage->Category();
    std::string name = category.Header;
    if (category.Type == ChooseType::Unit) {
        name += fmt::format(" ({}/{})", _services.Pool->CharactersCount(), SpawnObjects::MaxUnits());
    }
    CategoryName->SetText(name);
    ClearCategoryText->SetText("Clear this");
}

void SandboxWindow::ToggleClearSubmenu() {
    _isSubmenuOpen = !_isSubmenuOpen;
    _clearSubmenuIcon->SetColor(_isSubmenuOpen ? _selectedColor : Color::White());
    _clearAllPopup.SetShown(_isSubmenuOpen);
    // Before the first page is opened there is no category to clear, so only the button for
    // clearing everything appears.
    if (_currentPage) _clearCategoryPopup.SetShown(_isSubmenuOpen);
}

// Needs a page to have been opened before, as it reads the category from _currentPage without a
// check.
void SandboxWindow::ClearCurrentCategory() { _services.Pool->ClearAllFromChoose(_currentPage->Category().Type); }

}  // namespace tarvelo::sandbox
