/*
 * Ends the visit when the player enters the zone. In the default mode it shows the loading window
 * and reloads the active scene after a delay; in BrenkoWars it shows the event window and reports
 * the event as done, with no reload from here. Construct has to run before the first touch,
 * because the mode it stores picks the branch.
 */
#include "modes/grimhold/days/exit_zone_spot.h"

#include "engine/content/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "services/unlocks/event_reward_handler.h"

namespace tarvelo::grimhold {

using namespace engine;

void ExitZoneSpot::Construct(ILoadNextBaseWindow* loadNextBaseWindow, shell::IEventWindowDisplay* eventWindowDisplay,
                             shell::GameMode gameMode, services::IEventRewardHandler* eventRewardHandler) {
    _loadNextBaseWindow = loadNextBaseWindow;
    _eventWindowDisplay = eventWindowDisplay;
    _gameMode = gameMode;
    _eventRewardHandler = eventRewardHandler;
}

void ExitZoneSpot::OnTriggerEnter(Collider& other) {
    // The touching collider may sit on a child of the player's object, so the search climbs
    // through the parents. Anything else that enters is ignored and does not use up the visit.
    if (!other.Object().GetComponentInParent<PlayerPresenter>()) return;
    // It acts once a visit: every further touch would start the reload again.
    if (_hasActed) return;
    switch (_gameMode) {
        case shell::GameMode::Default:
            _hasActed = true;
            if (_loadNextBaseWindow != nullptr) _loadNextBaseWindow->ShowLoadingWindow();
            StartCoroutine(Reload());
            break;
        case shell::GameMode::BrenkoWars:
            _hasActed = true;
            if (_eventWindowDisplay != nullptr) _eventWindowDisplay->ShowEventWindow();
            if (_eventRewardHandler != nullptr) _eventRewardHandler->OnEventDone(shell::EventName::GORVAK);
            break;
        // In other modes a touch does nothing and leaves _hasActed false.
        default:
            break;
    }
}

// Starts the reload without a touch; it neither checks nor sets _hasActed.
void ExitZoneSpot::Load() { StartCoroutine(Reload()); }

Routine ExitZoneSpot::Reload() {
    co_await RealSeconds(ReloadDelay);
    // The index stays the same. Which base comes up depends on the saved BaseNumber, which the day
    // flow raised when the last wave was won.
    Scenes().Load(Scenes().ActiveIndex());
}

}  // namespace tarvelo::grimhold
