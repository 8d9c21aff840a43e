#pragma once

#include "engine/storage/nested.h"

namespace tarvelo::shell {

/// What the records of most modes start with.
struct MinigameData {
    int LevelsCompleted = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// The tank mode.
struct TankBattleData : MinigameData {
    int TankBattleEventLevelCompleted = 0;        // levels won since the last boss
    int TankBattleEventLevelCompletedLooped = 0;  // all levels won

    void ListMembers(engine::RecordMembers& members);
};

/// The levels won in each level set of the ricochet mode.
struct PellixData : MinigameData {
    int EventKillsCount = 0;
    int EventLevelsCompleted = 0;
    int KnifeEventLevelCompleted = 0;
    int GravityGunEventLevelCompleted = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// What the ricochet mode's events carry from level to level.
struct PellixEventData : MinigameData {
    float PlonkoBossHealth = 0;  // a boss at 0 has not been fought yet
    float QuorlBossHealth = 0;
    float GravityBossHealth = 0;
    int ThrowKnifeCoinsCount = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// The gunner mode.
struct VelkinEventData : MinigameData {
    int CurrentLevel = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// The wave-defence mode.
struct TolvernData {
    int TolvernEventLevelCompleted = 0;        // the level to play next
    int TolvernEventLevelCompletedLooped = 0;  // all levels won
    bool EventDone = false;

    void ListMembers(engine::RecordMembers& members);
};

/// The slingshot mode.
struct ZorpflingData {
    int ZorpflingEventLevelCompleted = 0;        // the level to play next
    int ZorpflingEventLevelCompletedLooped = 0;  // all levels won
    bool EventDone = false;

    void ListMembers(engine::RecordMembers& members);
};

/// No scene uses it; it keeps its place in the file.
struct QuickpellixData {
    bool IsTutorialCompleted = false;
    int LevelsCompleted = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// The sandbox's counter, by which the review prompt goes.
struct SandboxData {
    int LevelsCompleted = 0;

    void ListMembers(engine::RecordMembers& members);
};

}  // namespace tarvelo::shell
