#pragma once

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

class ISandboxWindow {
public:
    virtual ~ISandboxWindow() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;

    /// A blocked window does not open. It still closes.
    virtual void Block() = 0;
    virtual void Unlock() = 0;
};

/// A window that is open while its object is switched on.
class BaseWindow : public engine::Component, public ISandboxWindow {
public:
    void Open() override {
        if (!_isBlocked) Object().SetActive(true);
    }
    void Close() override { Object().SetActive(false); }
    void Block() override { _isBlocked = true; }
    void Unlock() override { _isBlocked = false; }

private:
    bool _isBlocked = false;
};

}  // namespace tarvelo::sandbox
