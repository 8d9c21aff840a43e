#pragma once

#include "engine/core/ref.h"
#include "shell/progress/event_data.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {

class IEventGUIDHolder;

class IEventRewardHandler {
public:
    virtual ~IEventRewardHandler() = default;

    virtual void OnEventDone(shell::EventName name) = 0;
};

/// Unlocks an event's content when its mode reports it completed. An event that was never on offer unlocks nothing.
class EventRewardHandler : public engine::Tracked, public IEventRewardHandler {
public:
    EventRewardHandler(shell::SessionProgressService& progress, IEventGUIDHolder& registry)
        : _sessionProgressService(progress), _eventGUIDHolder(registry) {}

    void OnEventDone(shell::EventName name) override;

private:
    shell::SessionProgressService& _sessionProgressService;
    IEventGUIDHolder& _eventGUIDHolder;
};

}  // namespace tarvelo::services
