/*
 * Keeps two lists of content ids: those that start locked, gathered from the event configs and an
 * extra list, and those already unlocked, loaded from the progress data and handed back to it on
 * each save.
 */
#include "services/unlocks/event_guid_holder.h"

#include "engine/content/fields.h"
#include "services/events/ingame_event_config.h"
#include "services/unlocks/purchase_handler.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::services {

using namespace engine;

void EventGUIDHolder::Describe(Fields& fields) { fields.Optional("otherGUIDs", _otherGUIDs); }

void EventGUIDHolder::Construct(shell::SessionProgressService& progress, const IPurchaseHandler& purchaseHandler) {
    _sessionProgressService = progress;
    _savedGuids = progress.EventsGUIDsData().GUIDs;

    for (const Config<IngameEventConfig>& event : purchaseHandler.IngameEventConfigs()) {
        _allGuids.insert(_allGuids.end(), event->UnlockableIds.begin(), event->UnlockableIds.end());
        // The event's own id is listed beside those of its content.
        _allGuids.push_back(event->GUID);
    }
    _allGuids.insert(_allGuids.end(), _otherGUIDs.begin(), _otherGUIDs.end());
}

void EventGUIDHolder::SaveGUID(const std::string& guid) {
    _savedGuids.push_back(guid);
    // Replaces the whole stored list, so the earlier ids must have been loaded in Construct or
    // they would be lost.
    _sessionProgressService->SetEventsGUIDsData({_savedGuids});
}

}  // namespace tarvelo::services
