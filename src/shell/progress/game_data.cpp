/*
 * Lists the top-level members of the progress record, each under its field's own name, for the
 * serializer to write and to fill.
 */
#include "shell/progress/game_data.h"

#include "engine/storage/records.h"

namespace tarvelo::shell {

using namespace engine;

void GameData::ListMembers(RecordMembers& members) {
    members.Add("CoinsCount", CoinsCount);
    members.Add("EventsGUIDsData", EventsGUIDsData);
    members.Add("TolvernData", TolvernData);
    members.Add("TankBattleData", TankBattleData);
    members.Add("SandboxEventData", SandboxEventData);
    members.Add("ZorpflingData", ZorpflingData);
    // This member and the next two have one type, so the name alone ties each to its run. Swapping
    // two would still compile and would mix the runs up.
    members.Add("GrimholdZData", GrimholdZData);
    members.Add("EventGrimholdZData", EventGrimholdZData);
    members.Add("BrenkoWarsEventData", BrenkoWarsEventData);
    members.Add("PellixData", PellixData);
    members.Add("PellixEventData", PellixEventData);
    members.Add("VelkinEventData", VelkinEventData);
    members.Add("QuickpellixData", QuickpellixData);
    members.Add("SandboxData", SandboxData);
    members.Add("InstallDateTime", InstallDateTime);
    members.Add("LinkLockSet", LinkLockSet);
}

}  // namespace tarvelo::shell
