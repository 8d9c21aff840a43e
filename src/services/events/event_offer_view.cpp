/*
 * Runs an offer's countdown and writes its state into the shared record type that is saved and
 * shown elsewhere. Construct finds the seconds left, from the time setter or from the record, and
 * starts a timer. The countdown then ticks it about once a second, and Report copies the result
 * into the record before it raises OnTick.
 */
#include "services/events/event_offer_view.h"

#include <cmath>

#include "engine/content/content_library.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytic_service.h"
#include "services/events/event_time_setter.h"
#include "services/events/event_window.h"
#include "services/events/saved_time.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr double PassSeconds = 1;

std::chrono::sys_seconds ThisSecond() { return std::chrono::floor<std::chrono::seconds>(App().UtcNow()); }

/// A clock that was set back takes nothing off a countdown, and adds nothing to it.
double SecondsOf(std::chrono::duration<double> span) { return std::max(span.count(), 0.0); }

}  // namespace

void EventOfferView::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("button", _button);
    fields.Required("title", _title);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("config", _config);
    fields.Required("timeSetter", _timeSetter);
    fields.Optional("changeImage", _changeImage);
    fields.Optional("fullScreenDisplay", _fullScreenDisplay);
}

void EventOfferView::Construct(EventWindow& eventWindow, const Nested<shell::EventOfferData>& data,
                               AnalyticService& analytics, const RemoteConfigService& remoteConfig,
                               std::function<void(GameObject&)> onClick) {
    _eventWindow = eventWindow;
    _data = data;
    _analyticsService = analytics;
    _onClickCallback = std::move(onClick);

    _title->SetText(_config->Title);
    if (_changeImage) _image->SetSprite(_config->EventSprite);

    _timeSetter->Construct(remoteConfig, *_config);
    // An empty GUID is taken for a record that has not been filled in, and the offer gets its full
    // time. The record has to be read before UpdateData below, which overwrites its saved time.
    _time = _data->GUID.empty() ? std::max(static_cast<int>(_timeSetter->Time()), 0) : SecondsLeftOnRecord();
    _timer = EventTimer(_time);
    _pauseTime = App().UtcNow();
    UpdateData();

    // A full-screen display keeps its first state: it takes no clicks and starts no countdown.
    if (_fullScreenDisplay) return;
    _button->Clicked.Subscribe(this, &EventOfferView::OnClick);
    StartCoroutine(CountDown());
}

void EventOfferView::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        _pauseTime = App().UtcNow();
    } else {
        // Time in the background comes off in one tick, so after 90 seconds away the countdown is
        // 90 shorter. The next pass reports it.
        _timer.Tick(SecondsOf(App().UtcNow() - _pauseTime));
    }
}

// With 3600 seconds on a record saved 600 seconds ago, 3000 are left; saved two hours ago, none
// are. A saved time that cannot be parsed counts as no time gone by, which leaves the full 3600.
int EventOfferView::SecondsLeftOnRecord() const {
    if (_data->Purchased) return 0;
    const auto lastSavedTime = ParseSavedTime(_data->SavedTime);
    const double elapsed = lastSavedTime ? SecondsOf(ThisSecond() - *lastSavedTime) : 0;
    return static_cast<int>(std::max(_data->UnlockTime - elapsed, 0.0));
}

Routine EventOfferView::CountDown() {
    // A video unlocks the record itself, between two passes.
    while (!_data->Purchased) {
        _timer.Tick(PassSeconds);
        Report();
        // Reached when the countdown itself ran out. An offer already unlocked at the start skips
        // the loop, so it is not reported again.
        if (_data->Purchased) _analyticsService->SendEventOpened(_config->EventName);
        co_await RealSeconds(PassSeconds);
    }
    // A timer still running here means that the record was unlocked from outside, so no opening by
    // countdown is reported.
    if (!_timer.Running()) co_return;
    _timer.Stop();
    Report();
}

void EventOfferView::Report() {
    // Rounding to whole seconds means that 0.4 seconds left become 0, and the offer unlocks in
    // this pass.
    _time = static_cast<int>(std::nearbyint(_timer.RemainingTime()));
    UpdateData();
    OnTick(static_cast<float>(_data->UnlockTime), _data->Purchased);
}

void EventOfferView::UpdateData() {
    _data->GUID = _config->GUID;
    // Saved time and seconds left must be written together, since SecondsLeftOnRecord subtracts
    // the time since the one from the other.
    _data->SavedTime = FormatSavedTime(ThisSecond());
    _data->UnlockTime = _time;
    _data->Purchased = _time <= 0;
    _data->UnlockableIds = _config->UnlockableIds;
    _data->EventName = _config->EventName;
}

void EventOfferView::OnClick() {
    _eventWindow->Activate(*_config);
    _onClickCallback(Object());
}

}  // namespace tarvelo::services
