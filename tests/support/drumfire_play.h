#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "support/services_test.h"

namespace tarvelo::drumfire {

class EnemyTank;
class Game;
class PlayerTank;
class Tank;

/// A finger on the tank duel's sticks and fire button, for any play-through.
class DrumfireThumb {
public:
    explicit DrumfireThumb(driver::Driver& player) : _player(player) {}

    static Game& Duel();
    static PlayerTank& Player();
    static EnemyTank& Enemy();
    static Tank& PlayerTankBody();
    static Tank& EnemyTankBody();
    /// The name of the terrain that was drawn: hills, valley or quarry.
    static std::string Terrain();
    static bool IsOver();

    /// Opens the duel after that many wins since the last boss, with the random draws of the seed.
    void OpenDuel(int levelsSinceBoss, std::uint64_t seed, int levelsWon = 0);
    /// Until the intro has brought the camera back and the controls show.
    void WaitForControls();

    /// Drags the aim stick until the aim target lies at that place from the tank.
    void AimAt(engine::Vec2 offset);
    /// The offset from the tank at which a shot lands nearest the point, as the finger would find by trying.
    engine::Vec2 SolveFor(engine::Vec2 point) const;
    void Fire();
    /// Holds the driving stick to one side.
    void Drive(float direction, double seconds);
    /// Until it is the player's turn again, or the duel is over and its screen is open.
    void WaitForTurn();

    /// Aims at the enemy and fires, turn after turn, until the duel is over. Returns the shots fired.
    int FightToTheEnd(int maxShots = 14);

private:
    driver::Driver& _player;
};

/// Plays the shipped tank duel with a finger on the sticks and the fire button.
class DrumfirePlay : public ServicesTest, protected DrumfireThumb {
protected:
    DrumfirePlay() : DrumfireThumb(player) {}
};

}  // namespace tarvelo::drumfire
