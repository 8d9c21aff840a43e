#pragma once

#include <optional>

#include "engine/core/component.h"
#include "services/ads/mediation.h"

namespace tarvelo::engine {
class RectTransform;
}

namespace tarvelo::services {

class AdCard;

/// Stands in for an ad-mediation service with a placeholder card, behind which the game is suspended.
/// It always has an ad, unless `ads_ready` in content/app.yaml is off.
class LocalMediation : public engine::Component, public IMediationManager {
public:
    void Describe(engine::Fields& fields) override;

    MediationEvents& Events() override { return _events; }
    std::string ShortName() const override;
    std::string ManagerId() const override;
    bool IsReady(AdType type) const override;
    void Show(AdType type) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;

private:
    void OnCreate() override;

    void Close();

    engine::Ref<AdCard> _card;
    engine::Ref<engine::RectTransform> _banner;
    MediationEvents _events;
    std::optional<AdType> _shown;
};

}  // namespace tarvelo::services
