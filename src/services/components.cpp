/*
 * Adds the component classes of the services to the engine's registry, grouped roughly by the
 * folder their headers come from. The one function here does it all in a single pass without
 * conditions, and keeps no state of its own.
 */
#include "services/components.h"

#include "engine/content/component_registry.h"
#include "services/ads/ads_service.h"
#include "services/ads/set_inter_cooldown.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/attribution_analytics_service.h"
#include "services/analytics/event_analytics_service.h"
#include "services/analytics/scene_app_exit_analytic_service.h"
#include "services/events/empty_list_hint.h"
#include "services/events/event_display.h"
#include "services/events/event_menu_scroller.h"
#include "services/events/event_offer_view.h"
#include "services/events/event_time_setter.h"
#include "services/events/events_panel_display_handler.h"
#include "services/events/ingame_events_presenter.h"
#include "services/links/link_lock_panel.h"
#include "services/links/link_lock_window.h"
#include "services/links/link_open.h"
#include "services/links/link_service.h"
#include "services/links/link_unlocked_window.h"
#include "services/local/ad_card.h"
#include "services/local/local_analytics.h"
#include "services/local/local_mediation.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_review_manager.h"
#include "services/remote/remote_config_service.h"
#include "services/shop/cathegory_button.h"
#include "services/shop/cathegory_view.h"
#include "services/shop/shop_item.h"
#include "services/shop/shop_item_view.h"
#include "services/shop/shop_presenter.h"
#include "services/store/rate_us_service.h"
#include "services/store/show_rate_us_on_start.h"
#include "services/store/update_notify_window.h"
#include "services/unlocks/grimhold_event_reward.h"

namespace tarvelo::services {

// A new component class of the services needs its header included above and its name in one of
// these calls. MediationAdsProvider and PurchaseLoadingScreen are not listed, as they do not
// derive from Component.
void RegisterComponents(engine::ComponentRegistry& registry) {
    // The remote config stands with the ads because SetInterCooldown needs both services.
    registry.Add<AdsService, SetInterCooldown, RemoteConfigService>();
    registry.Add<AnalyticService, AttributionAnalyticsService, EventAnalyticsService, SceneAppExitAnalyticService>();
    // ButtonPoint has no header of its own; it is declared beside EventDisplay, whose banners
    // refer to it.
    registry.Add<ButtonPoint, EmptyListHint, EventDisplay, EventMenuScroller, EventOfferView, EventTimeSetter,
                 EventsPanelDisplayHandler, IngameEventsPresenter>();
    registry.Add<LinkLockPanel, LinkLockWindow, LinkOpen, LinkService, LinkUnlockedWindow>();
    registry.Add<CathegoryButton, CathegoryView, ShopItem, ShopItemView, ShopPresenter>();
    registry.Add<RateUsService, ShowRateUsOnStart, UpdateNotifyWindow>();
    // The local classes are added along with all the others, so registering them does not decide
    // whether they are used.
    registry.Add<AdCard, LocalAnalytics, LocalMediation, LocalRemoteConfig, LocalReviewManager>();
    registry.Add<GrimholdEventRewardPresenter, CagedManPresenter, KeyPresenter>();
}

}  // namespace tarvelo::services
