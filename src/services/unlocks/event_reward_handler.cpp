/*
 * Turns a completed event into saved unlocks by finding its name among the offers in the progress
 * data.
 */
#include "services/unlocks/event_reward_handler.h"

#include "services/unlocks/event_guid_holder.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::services {

void EventRewardHandler::OnEventDone(shell::EventName name) {
    const shell::SandboxEventData events = _sessionProgressService.SandboxEventData();
    for (const auto& offer : events.IngameEventDatas->EventDatas) {
        // Doesn't stop at the first match, so several offers with this name all unlock their
        // content.
        if (offer->EventName != name) continue;
        for (const std::string& id : offer->UnlockableIds) _eventGUIDHolder.SaveGUID(id);
    }
}

}  // namespace tarvelo::services
