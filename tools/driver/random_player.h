#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/random.h"

namespace tarvelo::driver {

class Driver;

/// Plays without any plan, to find what breaks: it taps, drags and holds, uses a second finger and the
/// keys, resizes the window and changes scene at bad moments. The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(Driver& player, std::uint64_t seed) : _player(player), _random(seed) {}

    /// Stops early at the first logged error. Now and then, and at the end, it looks for the way back to the menu
    /// by the buttons alone, and throws if there is none.
    void Play(double seconds);

    /// Writes a line there for each scene it comes into: the seconds since it started, and the scene's name.
    void TraceScenes(std::ostream& trace) { _trace = &trace; }

private:
    enum class Exits { Avoid, Prefer };

    void Act();
    void FindTheWayOut();
    void NoteTheScene();

    void TapButton() { TapButton(Exits::Avoid); }
    void TapButton(Exits exits);
    void HoldButton();
    void Tap();
    void Drag();
    void DragWithTwoFingers();
    void PressKey();
    void TurnWheel();
    void Resize();
    void Idle();
    void ChangeSceneInMidDrag();

    /// On a body half the time, as that is where things happen.
    engine::Vec2 PointOfInterest();
    engine::Vec2 AnyPoint();
    std::optional<engine::Vec2> FindButton(Exits exits);
    void Glide(engine::Vec2 from, engine::Vec2 to, int finger);

    Driver& _player;
    engine::RandomSource _random;
    std::ostream* _trace = nullptr;
    std::string _scene;
    double _start = 0;
};

}  // namespace tarvelo::driver
