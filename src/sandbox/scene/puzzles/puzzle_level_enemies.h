#pragma once

#include <vector>

#include "sandbox/scene/puzzles/level_end_conditions.h"

namespace tarvelo::sandbox {

class Character;

/// Marks the character on its object as one that has to be killed.
class PuzzleLevelEnemy : public engine::Component {
public:
    engine::Ref<sandbox::Character> Character();

private:
    engine::Ref<sandbox::Character> _character;
};

/// Wins the puzzle when the last of its `enemies` dies. Without a list, they are those under its object.
class PuzzleLevelEnemies : public engine::Component, public IPuzzleLevelWinCondition {
public:
    void Describe(engine::Fields& fields) override;

    void InitializeEnemies();

    /// One that has left the scene counts as dead.
    bool AllEnemiesAreDead() const;

private:
    void OnCreate() override;

    void OnEnemyDied() const;

    std::vector<engine::Ref<PuzzleLevelEnemy>> _enemies;
};

}  // namespace tarvelo::sandbox
