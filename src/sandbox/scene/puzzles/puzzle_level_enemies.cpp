/*
 * Listens for the death of each listed enemy and raises the win once none of them is left alive.
 * The list comes from the fields or, if that is empty, from the children at creation.
 */
#include "sandbox/scene/puzzles/puzzle_level_enemies.h"

#include "engine/content/fields.h"
#include "sandbox/characters/character.h"

namespace tarvelo::sandbox {

using namespace engine;

Ref<Character> PuzzleLevelEnemy::Character() {
    if (!_character) _character = Object().GetComponent<sandbox::Character>();
    return _character;
}

void PuzzleLevelEnemies::Describe(Fields& fields) { fields.Optional("enemies", _enemies); }

void PuzzleLevelEnemies::InitializeEnemies() { _enemies = Object().GetComponentsInChildren<PuzzleLevelEnemy>(); }

void PuzzleLevelEnemies::OnCreate() {
    if (_enemies.empty()) InitializeEnemies();
    for (const auto& enemy : _enemies) enemy->Character()->OnDie().Subscribe(this, &PuzzleLevelEnemies::OnEnemyDied);
}

bool PuzzleLevelEnemies::AllEnemiesAreDead() const {
    return std::ranges::none_of(_enemies, [](const Ref<PuzzleLevelEnemy>& enemy) {
        return enemy && enemy->Character() && !enemy->Character()->IsDead();
    });
}

void PuzzleLevelEnemies::OnEnemyDied() const {
    // The character has to count as dead by the time its event goes out, or the last death would
    // not win.
    if (AllEnemiesAreDead()) LevelWon();
}

}  // namespace tarvelo::sandbox
