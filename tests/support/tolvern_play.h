#pragma once

#include <vector>

#include "modes/tolvern/scene/tolvern_kinds.h"
#include "support/services_test.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::tolvern {

class BaseEnemyPresenter;
class PlayerPresenter;
class TolvernHUD;

/// A finger on the last stand's street and its throwables, for any play-through.
class TolvernThumb {
public:
    explicit TolvernThumb(driver::Driver& player) : _player(player) {}

    static PlayerPresenter& Figure();
    static TolvernHUD& Hud();
    /// The enemies of the wave in play, in the order in which they came, the dead among them.
    static std::vector<engine::Ref<BaseEnemyPresenter>> Enemies();
    static int EnemiesAlive();
    static int BulletsInFlight();
    static int LoadedIcons();
    static float HealthShown();
    static bool IsWon();
    /// Where a bullet would hit it: the middle of its collider.
    static engine::Vec2 AimPointOf(const BaseEnemyPresenter& enemy);

    /// As a player who has won that many levels of the list, or more in all.
    void OpenLevel(int index, int wonInAll = -1);
    /// The level's spawner makes no more enemies.
    static void StopTheWaves();
    /// One of that kind, walking in from there as the spawner's would.
    static engine::Ref<BaseEnemyPresenter> Spawn(TolvernEnemiesType type, engine::Vec2 position);

    void Press(engine::Vec2 world);
    void MoveTo(engine::Vec2 world);
    void Release();

    /// Presses the throwable's button, drags it there and lets go.
    void Throw(TolvernObjectType type, engine::Vec2 world);

    /// Aims at the nearest enemy for that long, lifting the finger to reload whenever the gun is empty.
    /// False if it gave up: the figure died, or the time was over.
    bool FightFor(double seconds);

    /// Until the panel has come up after a win.
    void WaitForThePanel();

private:
    bool _isPressed = false;
    driver::Driver& _player;
};

/// Plays the shipped wave-defence scene with one finger. Positions are in the world.
class TolvernPlay : public ServicesTest, protected TolvernThumb {
protected:
    TolvernPlay() : TolvernThumb(player) {}
};

}  // namespace tarvelo::tolvern
