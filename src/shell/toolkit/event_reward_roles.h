#pragma once

// The roles through which the base-defence scene and the caged character's reward talk to each other.
namespace tarvelo::shell {

/// Carries the key that opens the cage.
class IKeyKeeper {
public:
    virtual ~IKeyKeeper() = default;
    virtual bool HasKey() const = 0;
    virtual void Collect() = 0;
};

class IHintDisabler {
public:
    virtual ~IHintDisabler() = default;
    virtual void DisableHint() = 0;
};

class IEventWindowDisplay {
public:
    virtual ~IEventWindowDisplay() = default;
    virtual void ShowEventWindow() = 0;
};

class IGrimholdEventRewardHandler {
public:
    virtual ~IGrimholdEventRewardHandler() = default;
    virtual void ShowReward() = 0;
};

}  // namespace tarvelo::shell
