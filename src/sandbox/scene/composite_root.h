#pragma once

#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::sandbox {

/// Builds a scene as it is created and winds it up as it goes. The scene's plain services run their routines on it.
class CompositeRoot : public shell::CoroutineHost<> {
protected:
    void OnCreate() override = 0;
    void OnDestroy() override = 0;

    /// For a scene that needs engine settings of its own.
    virtual void SetSettings() {}
};

}  // namespace tarvelo::sandbox
