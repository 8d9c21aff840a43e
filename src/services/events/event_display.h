#pragma once

#include <vector>

#include "engine/core/component.h"
#include "services/events/ingame_event_config.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CompositeMaster;
class LoadSceneButton;
}  // namespace tarvelo::shell

namespace tarvelo::services {

class EventOfferView;

/// A place on a banner where its button may stand.
class ButtonPoint : public engine::Component {
public:
    services::ButtonPointSide ButtonPointSide = services::ButtonPointSide::Left;

    void Describe(engine::Fields& fields) override;
};

/// One offer's banner. Its button unlocks the offer while that is locked, and afterwards starts the event.
class EventDisplay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::CompositeMaster& master, const IngameEventConfig& config, EventOfferView& view);

    shell::EventName EventName() const { return _eventOfferData->EventName; }
    const engine::Nested<shell::EventOfferData>& EventOfferData() const { return _eventOfferData; }
    engine::Button& AcceptButton() const { return *_acceptButton; }

    void EnableInteractable();
    void DisableInteractable();

    /// Redraws the time and the button.
    void OnTick(float seconds, bool isUnlocked);
    void SetActiveLoadButton(bool isActive);

private:
    void PlaceButton(ButtonPointSide side);

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::CanvasGroup> _selfCanvasGroup;
    std::vector<engine::Ref<ButtonPoint>> _buttonPoints;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _buttonText;
    engine::Ref<shell::LoadSceneButton> _loadSceneButton;
    engine::Ref<engine::Button> _acceptButton;
    std::vector<engine::Ref<engine::GameObject>> _shownWhileLocked;

    engine::Nested<shell::EventOfferData> _eventOfferData;
};

}  // namespace tarvelo::services
