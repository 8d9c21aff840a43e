#pragma once

#include "engine/core/application.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Asks for the frame rate that the sandbox's per-frame rules are tuned to.
class FPSFix : public engine::Component {
private:
    static constexpr int FrameRate = 60;

    void OnStart() override { engine::App().SetTargetFrameRate(FrameRate); }
};

}  // namespace tarvelo::sandbox
