#pragma once

namespace tarvelo::grimhold {

/// The base's doors as the day flow sees them: repairs barred during a fight, and the way out opened at the end.
class IDoorHandler {
public:
    virtual ~IDoorHandler() = default;
    virtual void DisableFix() = 0;
    virtual void TryEnableFix() = 0;
    virtual void OpenDoor() = 0;
};

/// A base without doors yet: there is nothing to repair or open.
class DoorHandler : public IDoorHandler {
public:
    void DisableFix() override {}
    void TryEnableFix() override {}
    void OpenDoor() override {}
};

/// The ropes that carry enemies up, shown only while they fight.
class IRopeHandler {
public:
    virtual ~IRopeHandler() = default;
    virtual void TryChangeView(bool isShown) = 0;
};

/// A base without ropes.
class NoRopes : public IRopeHandler {
public:
    void TryChangeView(bool /*isShown*/) override {}
};

}  // namespace tarvelo::grimhold
