#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

// What can end a puzzle, or open it again.

class IPuzzleLevelWinCondition {
public:
    engine::Event<> LevelWon;

    virtual ~IPuzzleLevelWinCondition() = default;
};

class IPuzzleLevelLoseCondition {
public:
    engine::Event<> LevelLost;

    virtual ~IPuzzleLevelLoseCondition() = default;
};

class IPuzzleLevelReviveCondition {
public:
    engine::Event<> Revived;

    virtual ~IPuzzleLevelReviveCondition() = default;
};

// What answers to that.

class IPuzzleLevelWinReaction {
public:
    virtual ~IPuzzleLevelWinReaction() = default;

    virtual void OnLevelWin() = 0;
};

class IPuzzleLevelLoseReaction {
public:
    virtual ~IPuzzleLevelLoseReaction() = default;

    virtual void OnLevelLose() = 0;
};

class IPuzzleLevelReviveReaction {
public:
    virtual ~IPuzzleLevelReviveReaction() = default;

    virtual void OnRevive() = 0;
};

/// Connects every condition in the scene to every reaction of its kind, so that a puzzle needs no wiring.
/// A puzzle that has been won cannot be lost.
class LevelEndConditions : public engine::Component {
private:
    void OnCreate() override;

    void Win();
    void Lose() const;
    void Revive() const;

    std::vector<engine::Ref<IPuzzleLevelWinCondition>> _winConditions;
    std::vector<engine::Ref<IPuzzleLevelLoseCondition>> _loseConditions;
    std::vector<engine::Ref<IPuzzleLevelReviveCondition>> _reviveConditions;
    std::vector<engine::Ref<IPuzzleLevelWinReaction>> _winReactions;
    std::vector<engine::Ref<IPuzzleLevelLoseReaction>> _loseReactions;
    std::vector<engine::Ref<IPuzzleLevelReviveReaction>> _reviveReactions;
    bool _levelWon = false;
};

}  // namespace tarvelo::sandbox
