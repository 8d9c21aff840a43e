#pragma once

#include <vector>

#include "engine/content/template.h"
#include "services/events/event_window.h"
#include "services/events/ingame_events.h"
#include "services/events/purchased_events_window.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::shell {
struct IngameEventDatas;
}

namespace tarvelo::services {

class EventOfferView;

/// The panel of timed events: a tile and a banner for each offer. In the menu the unlocked tiles move to a window of
/// their own; elsewhere they go to the end of the list. See content/services/events/.
class IngameEventsPresenter : public shell::CoroutineHost<>, public IIngameEventsPresenter, public IIngameEventsCommon {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(shell::CompositeMaster& master, const shell::SandboxEventData& data) override;
    void SetActiveView(bool isActive) override;

    /// Moves the tiles of the unlocked offers out of the way.
    void TryUpdateOffers();

private:
    void OnUpdate() override { _eventWindow.OnUpdate(); }

    void ConstructOffer(EventOfferView& view, shell::CompositeMaster& master, shell::IngameEventDatas& records);
    void OnOfferClicked(engine::GameObject& tile) const;
    void OpenPurchasedOffers();

    std::vector<engine::Ref<EventOfferView>> _offerViews;
    engine::Ref<engine::CanvasGroup> _canvasGroupBack;
    engine::Ref<engine::CanvasGroup> _eventsCanvasGroup;
    EventWindow _eventWindow;
    PurchasedEventsWindow _purchasedEventsWindow;
    engine::Ref<engine::Button> _purchasedOffersWindowButton;
    engine::Template<EventDisplay> _eventDisplayTemplate;
    engine::Ref<engine::GameObject> _eventDispalyContainer;
    engine::Ref<engine::GameObject> _offersContainer;
    bool _mainMenuVariant = true;
};

}  // namespace tarvelo::services
