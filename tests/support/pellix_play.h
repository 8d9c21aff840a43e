#pragma once

#include <vector>

#include "modes/pellix/levels/level_service.h"
#include "support/services_test.h"

namespace tarvelo::pellix {

/// A finger in the ricochet scene, for any play-through. Angles are those of the finger, as seen from the
/// character's shoulders.
class PellixThumb {
public:
    explicit PellixThumb(driver::Driver& player) : _player(player) {}

    static LevelService& Level() { return *engine::Objects().Find<LevelService>(); }
    static bool IsOver() { return Level().State() != LevelState::Playing; }

    void CloseTutorial();

    void Aim(float angle);
    // These two lift the finger, and wait until the level is over or a bullet's time would be.
    void Fire(float angle);
    /// From the character through those points of the world.
    void Draw(const std::vector<engine::Vec2>& path);

    /// Until a level's end has led to a screen, or to the next level.
    void WaitOutTheEnd();
    /// Taps a screen's button, and closes the interstitial that may follow.
    void Continue(std::string_view button);

private:
    static engine::Vec2 Shoulders();
    void LetGo();

    driver::Driver& _player;
};

/// Plays the shipped ricochet scene.
class PellixPlay : public ServicesTest, protected PellixThumb {
protected:
    PellixPlay() : PellixThumb(player) {}

    static std::string LevelName() { return Level().Object().Name(); }
    static int EnemiesAlive();
    /// The icons on the panel that are still full.
    static int ChargesShown();

    /// As a player who has won that many levels of the mode, and has read its tutorial.
    void OpenLevel(int levelsCompleted, shell::GameMode mode = shell::GameMode::Default);
};

}  // namespace tarvelo::pellix
