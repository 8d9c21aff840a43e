/*
 * Turns reports that arrive at any time into a state that holds still for a frame. `BeginFrame`
 * ages the touches, then applies queued reports in order until one has to wait. That one and all
 * behind it stay for the next frame, so a quick tap is not lost.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

namespace tarvelo::engine {

Vec2 InputState::KeyAxes() const {
    // Two keys for one direction count once, and opposite ones cancel: D with Left gives 0. W with
    // D gives (1, 1), which is longer than 1.
    const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0F : 0.0F; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void InputState::ReportDown(int finger, Vec2 position) {
    _isTouchScreenInUse = finger >= FirstScreenFinger;
    _reports.push_back({Report::Kind::Down, finger, position});
}

void InputState::ReportKey(Key key, bool isDown) {
    _reports.push_back({isDown ? Report::Kind::KeyDown : Report::Kind::KeyUp, static_cast<int>(key), {}});
}

void InputState::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    _lastKeys = _keys;
    _wheel = std::exchange(_reportedWheel, 0);

    auto report = _reports.begin();
    while (report != _reports.end() && Apply(*report)) ++report;
    _reports.erase(_reports.begin(), report);

    if (!_touches.empty()) _pointer = _touches.front().Position;
}

bool InputState::Apply(const Report& report) {
    switch (report.Type) {
        case Report::Kind::KeyDown:
        case Report::Kind::KeyUp:
            // A key changes at most once per frame. Pressed and released between two frames, it is
            // held for one frame, and the release is applied in the next.
            if (_keys[report.Id] != _lastKeys[report.Id]) return false;
            _keys[report.Id] = report.Type == Report::Kind::KeyDown;
            return true;
        case Report::Kind::FocusLost:
            if (std::ranges::count(_touches, TouchPhase::Began, &Touch::Phase) > 0) return false;
            for (Touch& touch : _touches) touch.Phase = TouchPhase::Ended;
            _keys.reset();
            return true;
        default:
            return ApplyToFinger(report);
    }
}

bool InputState::ApplyToFinger(const Report& report) {
    const auto touch = std::ranges::find(_touches, report.Id, &Touch::Finger);
    if (touch == _touches.end()) {
        if (report.Type == Report::Kind::Down) _touches.push_back({report.Id, report.Position, {}, TouchPhase::Began});
        if (report.Type == Report::Kind::Move && _touches.empty()) _pointer = report.Position;
        return true;
    }
    // A touch shows its beginning for a whole frame, so an `Up` queued right behind its `Down`
    // waits.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;

    if (report.Type == Report::Kind::Up) {
        touch->Phase = TouchPhase::Ended;
    } else if (report.Position != touch->Position) {
        // Moves within a frame add up: from 0 to 3 and on to 5 gives a delta of 5.
        touch->Delta += report.Position - std::exchange(touch->Position, report.Position);
        touch->Phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace tarvelo::engine
