#pragma once

namespace tarvelo::shell {
class CompositeMaster;
struct SandboxEventData;
}  // namespace tarvelo::shell

namespace tarvelo::services {

/// The events panel as its scene's composition root sees it.
class IIngameEventsCommon {
public:
    virtual ~IIngameEventsCommon() = default;

    /// The offers' records in `data` are changed in place, and reach the file with the next save.
    virtual void Construct(shell::CompositeMaster& master, const shell::SandboxEventData& data) = 0;
};

/// The events panel as the rest of its scene sees it.
class IIngameEventsPresenter {
public:
    virtual ~IIngameEventsPresenter() = default;

    /// Fades the offers in or out. They count down either way.
    virtual void SetActiveView(bool isActive) = 0;
};

}  // namespace tarvelo::services
