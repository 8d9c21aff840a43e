/*
 * Declares the trigger zone that closes a visit, either by reloading the scene or by finishing an
 * event, depending on the game mode.
 */
#pragma once

#include "engine/core/component.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/event_reward_roles.h"

namespace tarvelo::services {
class IEventRewardHandler;
}

namespace tarvelo::grimhold {

class ILoadNextBaseWindow;

/// Where the player walks out of a won base: the scene loads again with the next one.
class ExitZoneSpot : public engine::Component {
public:
    static constexpr float ReloadDelay = 1.5F;

    void Construct(ILoadNextBaseWindow* loadNextBaseWindow, shell::IEventWindowDisplay* eventWindowDisplay,
                   shell::GameMode gameMode, services::IEventRewardHandler* eventRewardHandler);
    void Load();
    bool HasActed() const { return _hasActed; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Reload();

    // The three pointers are borrowed, and each may be null: the step that needs it is then
    // skipped.
    ILoadNextBaseWindow* _loadNextBaseWindow = nullptr;
    shell::IEventWindowDisplay* _eventWindowDisplay = nullptr;
    services::IEventRewardHandler* _eventRewardHandler = nullptr;
    // Until Construct stores another mode, a touch is handled as in the default one.
    shell::GameMode _gameMode = shell::GameMode::Default;
    // Set at the first touch that counts and not cleared by this class, so the zone works again
    // only as a new object.
    bool _hasActed = false;
};

}  // namespace tarvelo::grimhold
