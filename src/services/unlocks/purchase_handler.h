#pragma once

#include <span>
#include <vector>

#include "engine/content/config.h"
#include "engine/core/event.h"
#include "shell/progress/event_data.h"

namespace tarvelo::engine {
class Button;
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::services {

class AdsService;
class AnalyticService;
class IPurchaseLodingScreenActivator;
struct IngameEventConfig;

class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    /// Every timed event of the game.
    virtual std::span<const engine::Config<IngameEventConfig>> IngameEventConfigs() const = 0;

    // Raised in this order when a video has unlocked an offer.
    virtual engine::Event<>& PurchaseActivated() = 0;
    virtual engine::Event<shell::EventName>& OnEventPurchased() = 0;

    /// Offers a video for the current offer, unless that is unlocked.
    virtual void OnButtonPressed() = 0;

    /// Makes that the current offer, and that button the only one that calls `OnButtonPressed`.
    virtual void UpdateCurrentOfferInfo(const engine::Nested<shell::EventOfferData>& offerData,
                                        engine::Button& acceptButton) = 0;
};

/// Unlocks the offer in the event window ahead of its time, for a rewarded video.
class PurchaseHandler : public engine::Tracked, public IPurchaseHandler {
public:
    void Describe(engine::Fields& fields);
    void Construct(AdsService& ads, AnalyticService& analytics, IPurchaseLodingScreenActivator& loadingScreen);

    std::span<const engine::Config<IngameEventConfig>> IngameEventConfigs() const override { return _eventProducts; }
    engine::Event<>& PurchaseActivated() override { return _purchaseActivated; }
    engine::Event<shell::EventName>& OnEventPurchased() override { return _onEventPurchased; }

    void OnButtonPressed() override;
    void UpdateCurrentOfferInfo(const engine::Nested<shell::EventOfferData>& offerData,
                                engine::Button& acceptButton) override;

private:
    void ActivateEventPurchase(shell::EventOfferData& offer);

    std::vector<engine::Config<IngameEventConfig>> _eventProducts;

    engine::Event<> _purchaseActivated;
    engine::Event<shell::EventName> _onEventPurchased;
    engine::Nested<shell::EventOfferData> _offerData;
    engine::Ref<engine::Button> _button;
    engine::Ref<AdsService> _adsService;
    engine::Ref<AnalyticService> _analyticService;
    engine::Ref<IPurchaseLodingScreenActivator> _purchaseLodingScreenActivator;
};

}  // namespace tarvelo::services
