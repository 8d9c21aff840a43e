/*
 * Rolls a scroll view in two stages: a short run-up with borrowed settings, then a steady roll at
 * a set velocity. Roll runs as a coroutine while OnUpdate watches for a touch, and both disable
 * the component when they finish.
 */
#include "services/events/event_menu_scroller.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr float RunUpDeceleration = 0.5F;
constexpr float RunUpSeconds = 0.3F;

}  // namespace

void EventMenuScroller::Describe(Fields& fields) {
    fields.Optional("preViewScreen", _preViewScreen);
    fields.Required("scroll", _scroll);
    fields.Required("velocity", _velocity);
    fields.Required("startVelocity", _startVelocity);
    fields.Optional("animDuration", _animDuration);
}

void EventMenuScroller::OnStart() { StartCoroutine(Roll()); }

void EventMenuScroller::OnUpdate() {
    // A touch on a cover that is still visible, even half faded, is not meant for the list.
    const bool isCovered = _preViewScreen && _preViewScreen->Alpha() > 0;
    if (isCovered || !Input().WasPointerPressed()) return;

    // The coroutine goes first, or its next step would set the velocity again after Halt.
    StopAllCoroutines();
    Halt();
    SetEnabled(false);
}

Routine EventMenuScroller::Roll() {
    co_await NextFixedStep();
    BeginRunUp();
    co_await Seconds(RunUpSeconds);
    while (_preViewScreen && _preViewScreen->Alpha() == 1) co_await NextFrame();
    Halt();

    for (float timeLeft = _animDuration; timeLeft > 0; timeLeft -= Clock::FixedDelta) {
        // Set anew at each fixed step, so that the scroll view's own deceleration cannot wear it
        // down during the roll.
        _scroll->SetVelocity(_velocity);
        co_await NextFixedStep();
    }
    SetEnabled(false);
}

void EventMenuScroller::BeginRunUp() {
    // Kept before the two setters below overwrite them, so that Halt can put them back.
    _ownSettings = {_scroll->Deceleration(), _scroll->Movement()};
    _scroll->SetDeceleration(RunUpDeceleration);
    _scroll->SetMovement(ScrollMovement::Clamped);
    _scroll->SetVelocity(_startVelocity);
}

void EventMenuScroller::Halt() {
    _scroll->SetVelocity({});
    // Taking the settings out makes a repeated Halt, or one after the run-up, stop the list
    // without touching them.
    if (const auto settings = std::exchange(_ownSettings, std::nullopt)) {
        _scroll->SetDeceleration(settings->Deceleration);
        _scroll->SetMovement(settings->Movement);
    }
}

}  // namespace tarvelo::services
