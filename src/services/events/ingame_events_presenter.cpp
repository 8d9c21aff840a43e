/*
 * Builds the offers' tiles and banners and keeps the purchased tiles out of the way. Construct
 * ties each view to its saved record, adds banners to the event window in the views' order, and
 * sorts the tiles once; after that, each activated purchase sorts them again. The object also
 * serves the window as coroutine host and passes its frame updates on.
 */
#include "services/events/ingame_events_presenter.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "services/events/event_display.h"
#include "services/events/event_offer_view.h"
#include "services/unlocks/purchase_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

namespace {

/// A tile that has been looked at makes room for the others: it moves back to this many places from the end.
constexpr int ComingSoonBlankCount = 3;

// An appended record has no GUID, and EventOfferView::Construct takes that as the sign of a new
// offer.
Nested<EventOfferData> FindOrAppend(IngameEventDatas& records, const std::string& guid) {
    const auto found = std::ranges::find(records.EventDatas, guid, &EventOfferData::GUID);
    return found != records.EventDatas.end() ? *found : records.EventDatas.emplace_back();
}

}  // namespace

void IngameEventsPresenter::Describe(Fields& fields) {
    fields.Required("offerViews", _offerViews);
    fields.Required("canvasGroupBack", _canvasGroupBack);
    fields.Required("eventsCanvasGroup", _eventsCanvasGroup);
    fields.Required("eventWindow", _eventWindow);
    fields.Optional("purchasedEventsWindow", _purchasedEventsWindow);
    fields.Optional("purchasedOffersWindowButton", _purchasedOffersWindowButton);
    fields.Required("eventDisplayTemplate", _eventDisplayTemplate);
    fields.Required("eventDispalyContainer", _eventDispalyContainer);
    fields.Required("offersContainer", _offersContainer);
    fields.Optional("mainMenuVariant", _mainMenuVariant);
}

void IngameEventsPresenter::Construct(CompositeMaster& master, const SandboxEventData& data) {
    IPurchaseHandler& purchaseHandler = master.PurchaseHandler();
    _eventWindow.Construct(purchaseHandler, *this);
    purchaseHandler.PurchaseActivated().Subscribe(this, &IngameEventsPresenter::TryUpdateOffers);

    for (const Ref<EventOfferView>& view : _offerViews) ConstructOffer(*view, master, *data.IngameEventDatas);

    // Elsewhere the purchased window and its button stay unset, so nothing outside this variant
    // may use them.
    if (_mainMenuVariant) {
        _purchasedEventsWindow.Construct(_eventsCanvasGroup);
        _purchasedOffersWindowButton->Clicked.Subscribe(this, &IngameEventsPresenter::OpenPurchasedOffers);
    }
    // Offers already purchased in the loaded records find their place without waiting for a
    // purchase.
    TryUpdateOffers();
}

void IngameEventsPresenter::SetActiveView(bool isActive) {
    const auto fade = isActive ? ExtentionsCanvases::EnableGroup : ExtentionsCanvases::DisableGroup;
    fade(_canvasGroupBack, ExtentionsCanvases::Duration);
    for (const Ref<EventOfferView>& view : _offerViews) fade(view->CanvasGroup(), ExtentionsCanvases::Duration);
}

void IngameEventsPresenter::ConstructOffer(EventOfferView& view, CompositeMaster& master, IngameEventDatas& records) {
    view.Construct(_eventWindow, FindOrAppend(records, view.Config().GUID), master.AnalyticService(),
                   master.RemoteConfigService(), [this](GameObject& tile) { OnOfferClicked(tile); });
    if (view.FullScreenDisplay()) return;

    const Ref<EventDisplay> banner = Instantiate(_eventDisplayTemplate, _eventDispalyContainer);
    banner->Object().SetName(view.Object().Name() + "Banner");
    banner->Construct(master, view.Config(), view);
    _eventWindow.AddEventDisplay(*banner);
}

// Counts all configured offers, not the container's children: with eight of them the tile goes to
// sibling index 5.
void IngameEventsPresenter::OnOfferClicked(GameObject& tile) const {
    tile.SetSiblingIndex(static_cast<int>(_offerViews.size()) - ComingSoonBlankCount);
}

// PurchasedEventsWindow::Close undoes this, as Construct gave it the same group.
void IngameEventsPresenter::OpenPurchasedOffers() {
    ExtentionsCanvases::DisableGroup(_eventsCanvasGroup);
    _purchasedEventsWindow.Open();
}

// Repeated runs keep the order: Add skips tiles it already has, and in the other variant the
// purchased tiles go to the end one after another, in the order of the views.
void IngameEventsPresenter::TryUpdateOffers() {
    for (const Ref<EventOfferView>& view : _offerViews) {
        if (!view->Data()->Purchased) continue;
        if (!_mainMenuVariant) {
            view->Object().SetSiblingIndex(_offersContainer->ChildCount() - 1);
        } else if (!view->FullScreenDisplay()) {
            _purchasedEventsWindow.Add(view->Object());
        }
    }
}

}  // namespace tarvelo::services
