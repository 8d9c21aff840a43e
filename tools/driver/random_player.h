#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tarvelo::driver {

class Driver;

/// Plays without any plan, to find what breaks: it taps, drags and holds, uses a second finger and the
/// keys, resizes the window and changes scene at bad moments. The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(Driver& player, std::uint64_t seed) : _player(player), _random(seed) {}

    /// Stops early at the first logged error. It stays in each scene that it comes into for a while, long enough to
    /// win a first level, and then either changes scene in mid-drag, to the next of a shuffled round of every scene
    /// in every game mode, or looks for the way back to the menu by the buttons alone, and throws if there is none.
    /// It looks for that way at the end too.
    void Play(double seconds);

    /// Writes a line there for each scene it comes into, the seconds since it started and the scene's name with its
    /// game mode, and one for each level, wave or day won, with the count that the save keeps of them.
    void TraceScenes(std::ostream& trace) { _trace = &trace; }

private:
    enum class Exits { Avoid, Prefer };

    void Act();
    void FindTheWayOut();
    void NoteTheScene();
    void NoteTheWins();
    void StartAVisit();
    void EndTheVisit();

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
    void PlayTheMode();
    void ChangeSceneInMidDrag();

    /// On a body half the time, as that is where things happen.
    engine::Vec2 PointOfInterest();
    engine::Vec2 AnyPoint();
    /// Where the buttons are that would cut the play short: those out of the scene, and those that start its level
    /// again. Positions are the engine's, with y up.
    static std::vector<engine::Rect> WaysOut();
    static bool IsOnAny(const std::vector<engine::Rect>& areas, engine::Vec2 point);
    std::optional<engine::Vec2> FindButton(Exits exits);
    void Glide(engine::Vec2 from, engine::Vec2 to, int finger);

    Driver& _player;
    engine::RandomSource _random;
    std::ostream* _trace = nullptr;
    std::string _scene;
    std::string _destination;
    double _start = 0;
    double _visitEnds = 0;
    std::vector<std::size_t> _round;
    std::size_t _nextDestination = 0;
    std::vector<int> _wins;
    int _sandboxLevel = -1;
};

}  // namespace tarvelo::driver
