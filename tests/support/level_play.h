#pragma once

#include "support/sandbox_play.h"

namespace tarvelo::sandbox {
class BaseVehicleLogic;
class Character;
}  // namespace tarvelo::sandbox

namespace tarvelo {

/// The sandbox's levels, reached through the cards and played by finger.
/// Places are in the level's own units: from where the player starts, on the ground line.
class LevelPlay : public SandboxPlay {
public:
    /// From anywhere in the sandbox to the chapter that holds that level's card.
    void OpenChapterOf(int id);

    /// Marks the level before it as completed, and taps its card.
    void OpenLevel(int id);

    /// Taps a button that loads the scene again, and waits until that can be played.
    void TapAndReload(std::string_view button);

    static int LevelId();

    /// An object of the location, and where it is.
    static engine::Ref<engine::GameObject> Part(const std::string& path);
    static engine::Vec2 PlaceOf(const std::string& path) { return Part(path)->Position() - engine::Vec2{0, GroundY}; }

    /// Waits for the win window, and until it has counted everything up.
    [[nodiscard]] bool AwaitWin(double maxSeconds = 10);

    /// Leaves the win window by Continue, past the level-up panel if that comes.
    void ContinueAfterWin();

    /// The filled slots of the win window.
    static int FilledSlots();

    // On foot.

    /// The character that the player steers, if any.
    static engine::Ref<sandbox::Character> Hero();
    static engine::Vec2 Feet();
    void TapHero();

    /// Holds the stick that way until the condition holds or the level ends. Throws if neither comes about.
    void Steer(engine::Vec2 direction, const std::function<bool()>& isThere);

    /// To the right or the left, with a jump on passing each of `jumps`.
    void WalkTo(float x, std::vector<float> jumps = {});
    void ClimbTo(float y);

    /// Walks up to the weapon of that name, and taps its button.
    void PickUp(const std::string& weapon);

    /// Fires at whoever is nearest until all before that place are dead, and goes nearer while they are far off.
    void ShootAllBefore(float x);

    // On a bike course.

    /// The bike that is still whole, if any.
    static engine::Ref<sandbox::BaseVehicleLogic> Bike();
    static engine::Vec2 BikePlace();

    /// Takes the rider, walks him to the bike and gets him on.
    void GetOnTheBike();

    /// Holds that pedal until the bike is past the place, or the level ends. Throws if neither comes about.
    void RideTo(float x, std::string_view pedal = "Gas");

    /// Holds that pedal for that long.
    void Hold(std::string_view pedal, double seconds);

    // In a puzzle, where places are from the middle of the floor.

    /// Leaves the finger down.
    void AimAt(engine::Vec2 place);

    /// Aims, lets go, and gives the shot that long to do its work.
    void ShootAt(engine::Vec2 place, double seconds = 1.5);

    driver::Driver& Finger() { return player; }

protected:
    bool IsOver() const;
};

}  // namespace tarvelo
