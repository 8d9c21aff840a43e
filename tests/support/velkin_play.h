#pragma once

#include "engine/core/game_object.h"
#include "modes/velkin/levels/level.h"
#include "modes/velkin/levels/level_state.h"
#include "support/services_test.h"

namespace tarvelo::velkin {

class PlayerCharacterPresenter;

/// A finger that taps in the gunner scene while the sight lies on an enemy, for any play-through.
class VelkinThumb {
public:
    explicit VelkinThumb(driver::Driver& player) : _player(player) {}

    static Level& CurrentLevel() { return *engine::Objects().Find<Level>(); }
    static LevelState State();
    static PlayerCharacterPresenter& Runner();
    static int EnemiesAlive();
    static int SavedLevel();

    /// As a player whose save says that level is next.
    void OpenLevel(int index);
    /// Waits for the start panel, and taps its button.
    void Start();
    /// One tap somewhere on the screen, away from the buttons.
    void Tap();
    /// Runs the level, tapping whenever the gun's line meets a living enemy first, until it is won or lost.
    void PlayThrough(double seconds = 40);
    /// The first one whose object has that name.
    template <class T>
    static engine::Ref<T> Named(std::string_view name) {
        for (const engine::Ref<T>& found : engine::Objects().FindAll<T>(engine::Inactive::Include)) {
            if (found->Object().Name() == name) return found;
        }
        return nullptr;
    }

    /// A bullet of the runner's gun, fired from there at that point.
    static void FireAt(engine::Vec2 from, engine::Vec2 to);
    static bool IsOnScreen(engine::Vec2 point);
    /// True while the line of a shot meets, off any plates, a living enemy, an explosive or a rope before anything
    /// else.
    static bool IsAimedAtEnemy();

private:
    driver::Driver& _player;
};

/// Plays the shipped gunner scene with a finger that taps while the sight lies on an enemy.
class VelkinPlay : public ServicesTest, protected VelkinThumb {
protected:
    VelkinPlay() : VelkinThumb(player) {}
};

}  // namespace tarvelo::velkin
