/*
 * Pairs the fields of the event records with the names they are saved under. SandboxEventData
 * leads to IngameEventDatas, which leads to the offers, so listing the outermost record is enough
 * to reach them all.
 */
#include "shell/progress/event_data.h"

#include "engine/storage/records.h"

namespace tarvelo::shell {

using namespace engine;

void EventOfferData::ListMembers(RecordMembers& members) {
    members.Add("UnlockTime", UnlockTime);
    members.Add("GUID", GUID);
    members.Add("SavedTime", SavedTime);
    members.Add("Purchased", Purchased);
    members.Add("UnlockableIds", UnlockableIds);
    members.Add("EventName", EventName);
}

void IngameEventDatas::ListMembers(RecordMembers& members) { members.Add("EventDatas", EventDatas); }

void SandboxEventData::ListMembers(RecordMembers& members) { members.Add("IngameEventDatas", IngameEventDatas); }

void EventsGUIDsData::ListMembers(RecordMembers& members) { members.Add("GUIDs", GUIDs); }

}  // namespace tarvelo::shell
