/*
 * Loads one event's settings; just the side that the button points to may be left out, and then
 * stays left.
 */
#include "services/events/ingame_event_config.h"

#include "engine/content/fields.h"

namespace tarvelo::services {

void IngameEventConfig::Describe(engine::Fields& fields) {
    // Saved records are found by this, so an offer given another one starts afresh.
    fields.Required("guid", GUID);
    fields.Required("title", Title);
    fields.Required("eventSprite", EventSprite);
    fields.Optional("buttonPointSide", ButtonPointSide);
    fields.Required("eventName", EventName);
    fields.Required("loadableScene", LoadableScene);
    fields.Required("gameMode", GameMode);
    fields.Required("remoteFloatType", RemoteFloatType);
    fields.Required("unlockableIds", UnlockableIds);
}

}  // namespace tarvelo::services
