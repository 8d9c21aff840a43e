/*
 * Counts one lock down in steps of a second, then swaps the timer for the claim label and enables
 * the button. `Show` sets the lock, the action and the time before `Activate` starts the ticks
 * that use them. The lock is lifted by the tick that reaches zero, so claiming only runs the
 * stored action and hides the window.
 */
#include "services/links/link_unlocked_window.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/links/link_lock_data.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr float TickSeconds = 1;
constexpr int SecondsPerMinute = 60;

}  // namespace

void LinkUnlockedWindow::Describe(Fields& fields) {
    Screen::Describe(fields);
    fields.Required("icon", _icon);
    fields.Required("fill", _fill);
    fields.Required("button", _button);
    fields.Required("timer", _timer);
    fields.Required("claim", _claim);
    fields.Action("YesPress", [this] { YesPress(); });
}

void LinkUnlockedWindow::Show(LinkLockData& data, std::function<void()> yesAction) {
    _data = data;
    _yesAction = std::move(yesAction);
    // A negative time counts as zero, which the first tick makes claimable.
    _startTime = _time = std::max(data.LockTime(), 0.0F);
    _icon->SetSprite(data.Sprite());
    ShowTime();
    SetClaimable(false);
    Activate();
}

void LinkUnlockedWindow::Activate() {
    // Showing the window again during a count would otherwise leave two repeating ticks, each
    // taking off a second.
    CancelInvoke();
    Screen::Activate();
    InvokeRepeating(0, TickSeconds, [this] { Tick(); });
}

void LinkUnlockedWindow::Deactivate() {
    CancelInvoke();
    Screen::Deactivate();
}

void LinkUnlockedWindow::Tick() {
    _time = std::max(_time - TickSeconds, 0.0F);
    ShowTime();
    if (_time > 0) return;

    SetClaimable(true);
    _data->Unlock();
    CancelInvoke();
}

void LinkUnlockedWindow::YesPress() {
    _yesAction();
    Deactivate();
}

void LinkUnlockedWindow::ShowTime() {
    // Fractions are cut off: 90.5 seconds reads 01:30.
    const int seconds = static_cast<int>(_time);
    _timer->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    // A start time of zero gives an empty bar instead of a division by zero.
    _fill->SetFill(_startTime > 0 ? _time / _startTime : 0);
}

void LinkUnlockedWindow::SetClaimable(bool isClaimable) {
    _timer->Object().SetActive(!isClaimable);
    _claim->Object().SetActive(isClaimable);
    _button->SetInteractable(isClaimable);
}

}  // namespace tarvelo::services
