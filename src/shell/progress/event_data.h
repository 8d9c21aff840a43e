#pragma once

#include <string>
#include <vector>

#include "engine/storage/nested.h"

namespace tarvelo::shell {

/// A timed event. The values are saved.
enum class EventName {
    FreeROZov,
    KillPlonkoTitan,
    GravityGun,
    Knife,
    Drumfire,
    ZorpToilets,
    Velkin,
    Tolvern,
    GORVAK = 9
};

/// Where one timed event's offer stands.
struct EventOfferData {
    int UnlockTime = 0;  // seconds still to wait at `SavedTime`
    std::string GUID;    // of the offer's configuration
    std::string SavedTime;
    bool Purchased = false;
    std::vector<std::string> UnlockableIds;
    shell::EventName EventName = shell::EventName::FreeROZov;

    void ListMembers(engine::RecordMembers& members);
};

/// One record for each offer. They keep their addresses as the list grows.
struct IngameEventDatas {
    std::vector<engine::Nested<EventOfferData>> EventDatas;

    void ListMembers(engine::RecordMembers& members);
};

/// The offers. A copy shares them with the stored record.
struct SandboxEventData {
    engine::Nested<shell::IngameEventDatas> IngameEventDatas;

    void ListMembers(engine::RecordMembers& members);
};

/// The identifiers of the content that has been unlocked.
struct EventsGUIDsData {
    std::vector<std::string> GUIDs;

    void ListMembers(engine::RecordMembers& members);
};

}  // namespace tarvelo::shell
