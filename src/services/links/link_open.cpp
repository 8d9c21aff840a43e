/*
 * Opens the configured link when the button is pressed, then reports the press with the game's
 * name.
 */
#include "services/links/link_open.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "services/analytics/analytic_service.h"

namespace tarvelo::services {

using namespace engine;

void LinkOpen::Describe(Fields& fields) {
    fields.Required("gameName", _gameName);
    fields.Required("androidLink", _androidLink);
}

void LinkOpen::Construct(AnalyticService& analytics) {
    _analyticService = analytics;
    // The button is looked up on this component's own object, so the two must sit together.
    Object().GetComponent<Button>()->Clicked.Subscribe(this, &LinkOpen::OpenLink);
}

void LinkOpen::OpenLink() {
    App().OpenUrl(GetLink());
    _analyticService->SendAdsLinkOpenEvent(_gameName);
}

}  // namespace tarvelo::services
