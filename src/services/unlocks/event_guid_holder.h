#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::services {

class IPurchaseHandler;

class IEventGUIDHolder {
public:
    virtual ~IEventGUIDHolder() = default;

    /// The content that has been unlocked. An identifier may be listed more than once.
    virtual const std::vector<std::string>& SavedGUIDs() const = 0;

    /// All content that is hidden until it has been unlocked.
    virtual const std::vector<std::string>& AllGUIDs() const = 0;

    /// Unlocks it, and writes the progress file.
    virtual void SaveGUID(const std::string& guid) = 0;
};

/// The registry of the content that events and the shop unlock.
class EventGUIDHolder : public engine::Tracked, public IEventGUIDHolder {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::SessionProgressService& progress, const IPurchaseHandler& purchaseHandler);

    const std::vector<std::string>& SavedGUIDs() const override { return _savedGuids; }
    const std::vector<std::string>& AllGUIDs() const override { return _allGuids; }
    void SaveGUID(const std::string& guid) override;

private:
    std::vector<std::string> _otherGUIDs;  // locked, but by no event

    std::vector<std::string> _allGuids;
    std::vector<std::string> _savedGuids;
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
};

}  // namespace tarvelo::services
