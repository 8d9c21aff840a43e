#include "services/local/local_mediation.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "services/local/ad_card.h"
#include "shell/app_config.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr const char* Network = "local";

}  // namespace

void LocalMediation::Describe(Fields& fields) { fields.Required("card", _card); }

std::string LocalMediation::ShortName() const { return Network; }
std::string LocalMediation::ManagerId() const { return "placeholder"; }
bool LocalMediation::IsReady(AdType /*type*/) const { return shell::AppConfig::Get().AdsReady && !_shown; }

void LocalMediation::Show(AdType type) {
    _shown = type;
    _card->Show(type);
    App().Suspend(_card->Object());
    App().Post(*this, [this, type] { _events.Opened({.Type = type, .Network = Network}); });
}

void LocalMediation::OnCreate() {
    _card->Completed.Subscribe(this, [this] { App().Post(*this, [this] { _events.RewardedCompleted(); }); });
    _card->CloseRequested.Subscribe(this, [this] { App().Post(*this, [this] { Close(); }); });
}

void LocalMediation::Close() {
    // Two fingers can ask in one frame.
    const std::optional<AdType> closed = std::exchange(_shown, std::nullopt);
    if (!closed) return;

    _card->Hide();
    App().Resume();
    if (closed == AdType::Rewarded) {
        _events.RewardedClosed();
    } else {
        _events.InterstitialClosed();
    }
}

}  // namespace tarvelo::services
