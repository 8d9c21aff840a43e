/*
 * Ties the accept button of the event window to a rewarded video. UpdateCurrentOfferInfo picks the
 * offer and its button, a press asks the ads service for a video, and the callback given with it
 * runs ActivateEventPurchase for the offer of that press. Construct must come first, since a press
 * uses the services it stores.
 */
#include "services/unlocks/purchase_handler.h"

#include "engine/content/content_library.h"
#include "engine/ui/button.h"
#include "services/ads/ads_service.h"
#include "services/ads/purchase_loading_screen.h"
#include "services/analytics/analytic_service.h"
#include "services/events/ingame_event_config.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void PurchaseHandler::Describe(Fields& fields) { fields.Required("eventProducts", _eventProducts); }

void PurchaseHandler::Construct(AdsService& ads, AnalyticService& analytics,
                                IPurchaseLodingScreenActivator& loadingScreen) {
    _adsService = ads;
    _analyticService = analytics;
    _purchaseLodingScreenActivator = loadingScreen;
}

void PurchaseHandler::OnButtonPressed() {
    if (_offerData->Purchased) return;
    _purchaseLodingScreenActivator->Activate();
    // The finger that pressed the button may also have swiped another offer to the centre.
    _adsService->TryShowRewarded(this, [this, offer = _offerData] { ActivateEventPurchase(*offer); });
}

void PurchaseHandler::UpdateCurrentOfferInfo(const Nested<EventOfferData>& offerData, Button& acceptButton) {
    _offerData = offerData;
    // Without this the previous button would go on calling the handler, and a button passed twice
    // would be subscribed twice.
    if (_button) _button->Clicked.Unsubscribe(this);
    _button = acceptButton;
    _button->Clicked.Subscribe(this, &PurchaseHandler::OnButtonPressed);
}

void PurchaseHandler::ActivateEventPurchase(EventOfferData& offer) {
    // Set before the events are raised, so that their listeners already find the offer purchased.
    offer.Purchased = true;
    _analyticService->SendEventBought(offer.EventName);
    _adsService->StartCoroutine(_adsService->PauseInterstitial());
    _purchaseActivated();
    _onEventPurchased(offer.EventName);
}

}  // namespace tarvelo::services
