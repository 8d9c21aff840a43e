#pragma once

#include "support/services_test.h"

namespace tarvelo::zorpfling {

/// A finger on the drone slingshot, for any play-through.
class ZorpflingThumb {
public:
    explicit ZorpflingThumb(driver::Driver& player) : _player(player) {}

    /// As a player who has won that many levels in all, with the next one to play, and who has seen the tutorial.
    void OpenLevel(int next, int wonInAll = -1);
    /// Fresh, as a new player opens it from the menu's banner.
    void OpenFirstTime();

    /// Until a drone lies on the sling. Fails after 5 s.
    void WaitForTheDrone();
    /// Holds the finger at the end of the pull.
    void Pull(float angle, float length = LongestPull);
    /// Pulls, lets go, and taps `tapAfter` seconds later unless it is negative.
    void Throw(float angle, float length = LongestPull, double tapAfter = -1);
    void TapAnywhere();

    static int ToiletsAlive();
    /// The end panel shows the way on, or the event's reward.
    bool IsWon() const;
    bool IsOver() const;
    static engine::Vec2 LaunchPoint();

    static constexpr float LongestPull = 1.3F;

private:
    driver::Driver& _player;
};

/// Plays the shipped slingshot scene. A throw is given by its angle above the horizon and the length of the pull,
/// in units up to the longest that counts.
class ZorpflingPlay : public ServicesTest, protected ZorpflingThumb {
protected:
    ZorpflingPlay() : ZorpflingThumb(player) {}
};

}  // namespace tarvelo::zorpfling
