/*
 * Acts out an ad with a card: `Show` puts it up and suspends the game, `Close` takes it down and
 * resumes. `_shown` holds the type on display, which makes `IsReady` false meanwhile and tells
 * `Close` which event to raise. Events are posted, so listeners do not run inside `Show` or inside
 * the card's own update.
 */
#include "services/local/local_mediation.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "services/local/ad_card.h"
#include "shell/app_config.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr const char* Network = "local";

/// As a fraction of the screen.
Vec2 AnchorOf(BannerPosition position) {
    // The origin is the bottom left, so {0.5, 1} is the middle of the top edge. A position without
    // a case gets the middle of the bottom edge.
    switch (position) {
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopCenter:
            return {0.5F, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        default:
            return {0.5F, 0};
    }
}

}  // namespace

void LocalMediation::Describe(Fields& fields) {
    fields.Required("card", _card);
    fields.Required("banner", _banner);
}

std::string LocalMediation::ShortName() const { return Network; }
std::string LocalMediation::ManagerId() const { return "placeholder"; }
bool LocalMediation::IsReady(AdType /*type*/) const { return shell::AppConfig::Get().AdsReady && !_shown; }

void LocalMediation::Show(AdType type) {
    _shown = type;
    _card->Show(type);
    App().Suspend(_card->Object());
    App().Post(*this, [this, type] { _events.Opened({.Type = type, .Network = Network}); });
}

void LocalMediation::ShowBanner(BannerPosition position) {
    const Vec2 anchor = AnchorOf(position);
    // Both anchors are the same point, which pins the banner there instead of stretching it.
    _banner->SetAnchors({anchor, anchor});

    _banner->Object().SetActive(shell::AppConfig::Get().AdsReady);
}

void LocalMediation::HideBanner() { _banner->Object().SetActive(false); }

void LocalMediation::OnCreate() {
    _card->Completed.Subscribe(this, [this] { App().Post(*this, [this] { _events.RewardedCompleted(); }); });
    _card->CloseRequested.Subscribe(this, [this] { App().Post(*this, [this] { Close(); }); });
}

void LocalMediation::Close() {
    // Two fingers can ask in one frame.
    const std::optional<AdType> closed = std::exchange(_shown, std::nullopt);
    // The first close has emptied `_shown`, so a second one stops here and neither resumes again
    // nor raises another event.
    if (!closed) return;

    // The card is gone and the game resumed before listeners hear of it, so they may ask for
    // another ad at once.
    _card->Hide();
    App().Resume();
    if (closed == AdType::Rewarded) {
        _events.RewardedClosed();
    } else {
        _events.InterstitialClosed();
    }
}

}  // namespace tarvelo::services
