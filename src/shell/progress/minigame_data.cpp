/*
 * Lists the saved members of each mode's record. The records derived from MinigameData call its
 * ListMembers first, so LevelsCompleted heads their lists, while the others name all their fields
 * themselves.
 */
#include "shell/progress/minigame_data.h"

#include "engine/storage/records.h"

namespace tarvelo::shell {

using namespace engine;

void MinigameData::ListMembers(RecordMembers& members) { members.Add("LevelsCompleted", LevelsCompleted); }

void TankBattleData::ListMembers(RecordMembers& members) {
    // The call is not virtual, so the base's counter is saved only because it is asked for here.
    MinigameData::ListMembers(members);
    members.Add("TankBattleEventLevelCompleted", TankBattleEventLevelCompleted);
    // The looped counter is the running total, while the one above it counts from the last boss.
    members.Add("TankBattleEventLevelCompletedLooped", TankBattleEventLevelCompletedLooped);
}

void PellixData::ListMembers(RecordMembers& members) {
    MinigameData::ListMembers(members);
    members.Add("EventKillsCount", EventKillsCount);
    members.Add("EventLevelsCompleted", EventLevelsCompleted);
    members.Add("KnifeEventLevelCompleted", KnifeEventLevelCompleted);
    members.Add("GravityGunEventLevelCompleted", GravityGunEventLevelCompleted);
}

// Saving the boss health lets a fight carry on in a later level; 0 is kept for a boss not yet
// fought.
void PellixEventData::ListMembers(RecordMembers& members) {
    MinigameData::ListMembers(members);
    members.Add("PlonkoBossHealth", PlonkoBossHealth);
    members.Add("QuorlBossHealth", QuorlBossHealth);
    members.Add("GravityBossHealth", GravityBossHealth);
    members.Add("ThrowKnifeCoinsCount", ThrowKnifeCoinsCount);
}

void VelkinEventData::ListMembers(RecordMembers& members) {
    MinigameData::ListMembers(members);
    members.Add("CurrentLevel", CurrentLevel);
}

// Not derived from MinigameData, so there is no LevelsCompleted, and the first counter names the
// next level to play.
void TolvernData::ListMembers(RecordMembers& members) {
    members.Add("TolvernEventLevelCompleted", TolvernEventLevelCompleted);
    members.Add("TolvernEventLevelCompletedLooped", TolvernEventLevelCompletedLooped);
    members.Add("EventDone", EventDone);
}

void ZorpflingData::ListMembers(RecordMembers& members) {
    members.Add("ZorpflingEventLevelCompleted", ZorpflingEventLevelCompleted);
    members.Add("ZorpflingEventLevelCompletedLooped", ZorpflingEventLevelCompletedLooped);
    members.Add("EventDone", EventDone);
}

// LevelsCompleted is this record's own field, not the inherited one.
void QuickpellixData::ListMembers(RecordMembers& members) {
    members.Add("IsTutorialCompleted", IsTutorialCompleted);
    members.Add("LevelsCompleted", LevelsCompleted);
}

void SandboxData::ListMembers(RecordMembers& members) { members.Add("LevelsCompleted", LevelsCompleted); }

}  // namespace tarvelo::shell
