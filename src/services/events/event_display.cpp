/*
 * Fills a banner from an offer's config and keeps its timer, texts and button in step with the
 * offer's view. Construct draws the first state itself and then subscribes to the view's ticks, so
 * all later changes arrive through OnTick. Seconds left decide the timer and the caption, while
 * the unlocked flag decides the load button and the objects shown while locked.
 */
#include "services/events/event_display.h"

#include <algorithm>
#include <chrono>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/events/event_offer_view.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

namespace {

/// The hours do not wrap: two days are "48:00:00".
std::string FormatTimeLeft(float seconds) {
    // The cast drops the fraction, so 3725.9 seconds are shown as "01:02:05".
    const std::chrono::hh_mm_ss time(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void ButtonPoint::Describe(Fields& fields) { fields.Required("buttonPointSide", ButtonPointSide); }

void EventDisplay::Describe(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("selfCanvasGroup", _selfCanvasGroup);
    fields.Optional("buttonPoints", _buttonPoints);
    fields.Required("timerText", _timerText);
    fields.Required("titleText", _titleText);
    fields.Required("buttonText", _buttonText);
    fields.Required("loadSceneButton", _loadSceneButton);
    fields.Required("acceptButton", _acceptButton);
    fields.Optional("shownWhileLocked", _shownWhileLocked);
}

void EventDisplay::Construct(CompositeMaster& master, const IngameEventConfig& config, EventOfferView& view) {
    _eventOfferData = view.Data();
    _titleText->SetText(config.Title);
    _background->SetSprite(config.EventSprite);

    _loadSceneButton->Construct(master);
    _loadSceneButton->SetSceneAsset(config.LoadableScene, config.GameMode);
    PlaceButton(config.ButtonPointSide);

    // Drawn by hand, because the subscription brings only later ticks and a view whose countdown
    // is over or never started may send none.
    OnTick(static_cast<float>(_eventOfferData->UnlockTime), _eventOfferData->Purchased);
    view.OnTick.Subscribe(this, &EventDisplay::OnTick);
}

void EventDisplay::EnableInteractable() { ExtentionsCanvases::EnableInteractGroup(_selfCanvasGroup); }
void EventDisplay::DisableInteractable() { ExtentionsCanvases::DisableInteractGroup(_selfCanvasGroup); }

void EventDisplay::PlaceButton(ButtonPointSide side) {
    // The first point with the wanted side is taken. If the list is empty or has no such side, the
    // button stays where the layout put it.
    const auto point = std::ranges::find(_buttonPoints, side, &ButtonPoint::ButtonPointSide);
    if (point != _buttonPoints.end()) _loadSceneButton->Object().SetPosition((*point)->Object().Position());
}

void EventDisplay::OnTick(float seconds, bool isUnlocked) {
    // The caption and the timer follow the time, not the flag, so the two arguments must agree: at
    // 0 seconds the caption is "Play", which makes sense only with the load button active.
    const bool isCounting = seconds > 0;
    _timerText->Object().SetActive(isCounting);
    _timerText->SetText(FormatTimeLeft(seconds));
    _buttonText->SetText(isCounting ? "Unlock Now" : "Play");
    for (const Ref<GameObject>& object : _shownWhileLocked) object->SetActive(!isUnlocked);
    SetActiveLoadButton(isUnlocked);
}

void EventDisplay::SetActiveLoadButton(bool isActive) { _loadSceneButton->SetActive(isActive); }

}  // namespace tarvelo::services
