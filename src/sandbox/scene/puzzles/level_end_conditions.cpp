/*
 * Gathers the scene's win, lose and revive conditions and reactions once, at creation, and passes
 * each condition's event on to the reactions of the same kind. Whatever is spawned later is
 * neither heard nor told. A win sets a flag that silences later losses, while a revive is passed
 * on regardless.
 */
#include "sandbox/scene/puzzles/level_end_conditions.h"

#include "engine/core/world.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

template <class T>
void FindInScene(std::vector<Ref<T>>& found) {
    // Inactive ones count too, since a window may start hidden and still has to hear the news that
    // shows it.
    found = Objects().FindAll<T>(Inactive::Include);
}

/// Skips those that are gone, as a dead shooter is after a while.
template <class Reaction>
void Tell(const std::vector<Ref<Reaction>>& reactions, void (Reaction::*news)()) {
    for (const Ref<Reaction>& reaction : reactions) {
        if (reaction) std::invoke(news, *reaction);
    }
}

}  // namespace

void LevelEndConditions::OnCreate() {
    FindInScene(_winConditions);
    FindInScene(_loseConditions);
    FindInScene(_reviveConditions);
    FindInScene(_winReactions);
    FindInScene(_loseReactions);
    FindInScene(_reviveReactions);

    for (const auto& condition : _winConditions) condition->LevelWon.Subscribe(this, &LevelEndConditions::Win);
    for (const auto& condition : _loseConditions) condition->LevelLost.Subscribe(this, &LevelEndConditions::Lose);
    for (const auto& condition : _reviveConditions) condition->Revived.Subscribe(this, &LevelEndConditions::Revive);
}

void LevelEndConditions::Win() {
    // Set before the reactions run, so that a loss raised by one of them is already ignored.
    _levelWon = true;
    Tell(_winReactions, &IPuzzleLevelWinReaction::OnLevelWin);
}

void LevelEndConditions::Lose() const {
    if (!_levelWon) Tell(_loseReactions, &IPuzzleLevelLoseReaction::OnLevelLose);
}

void LevelEndConditions::Revive() const { Tell(_reviveReactions, &IPuzzleLevelReviveReaction::OnRevive); }

}  // namespace tarvelo::sandbox
