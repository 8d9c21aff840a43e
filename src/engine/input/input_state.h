#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Escape, Return,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Positions are screen pixels from the bottom left.
struct Touch {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  // since the last frame
    TouchPhase Phase = TouchPhase::Began;

    bool IsOver() const { return Phase == TouchPhase::Ended; }
};

/// The fingers and keys as they stand in this frame. The mouse is a finger too.
/// A press and its release never fall in one frame: the release waits for the next, so polling sees both.
class InputState {
public:
    /// Those before it are the mouse's.
    static constexpr int FirstScreenFinger = 2;

    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    std::span<const Touch> Touches() const { return _touches; }

    /// The first touch, or without one where the mouse or the last touch was.
    Vec2 PointerPosition() const { return _pointer; }
    bool IsPointerHeld() const { return !_touches.empty() && !_touches.front().IsOver(); }
    bool WasPointerPressed() const { return !_touches.empty() && _touches.front().Phase == TouchPhase::Began; }
    bool WasPointerReleased() const { return !_touches.empty() && _touches.front().IsOver(); }

    /// Whether the latest press was made on a touch screen, and not with the mouse.
    bool IsTouchScreenInUse() const { return _isTouchScreenInUse; }

    bool IsHeld(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return IsHeld(key) && !_lastKeys[static_cast<std::size_t>(key)]; }
    bool WasReleased(Key key) const { return !IsHeld(key) && _lastKeys[static_cast<std::size_t>(key)]; }

    /// The arrows and W, A, S, D: -1, 0 or 1 on each axis.
    Vec2 KeyAxes() const;

    /// Notches of the wheel in this frame, positive away from the player.
    float Wheel() const { return _wheel; }

    // What the host reports. It shows from the next frame on.

    void ReportDown(int finger, Vec2 position);
    void ReportMove(int finger, Vec2 position) { _reports.push_back({Report::Kind::Move, finger, position}); }
    void ReportUp(int finger) { _reports.push_back({Report::Kind::Up, finger, {}}); }
    void ReportKey(Key key, bool isDown);
    void ReportWheel(float notches) { _reportedWheel += notches; }

    /// Lets go of every finger and key.
    void ReportFocusLost() { _reports.push_back({Report::Kind::FocusLost, 0, {}}); }

    void BeginFrame();

private:
    struct Report {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp, FocusLost };

        Kind Type;
        int Id;  // the finger or the key
        Vec2 Position;
    };

    /// False when the report would hide something that happened earlier in this frame.
    bool Apply(const Report& report);
    bool ApplyToFinger(const Report& report);

    std::vector<Report> _reports;
    std::vector<Touch> _touches;
    Vec2 _pointer;
    bool _isTouchScreenInUse = false;
    std::bitset<static_cast<std::size_t>(Key::Return) + 1> _keys, _lastKeys;
    float _wheel = 0;
    float _reportedWheel = 0;
};

InputState& Input();

}  // namespace tarvelo::engine
