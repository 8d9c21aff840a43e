#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/core/event.h"
#include "engine/core/roster.h"

namespace tarvelo::engine {

class VirtualCamera;

/// Moves the enabled virtual cameras once everything else has moved, and gives the main camera the shot of the one
/// with the highest priority; among equals, of the one enabled last.
class CameraDirector {
public:
    Roster<VirtualCamera> Cameras;

    /// The main camera is now where this frame will show it.
    Event<> Updated;

    void Update();

private:
    const VirtualCamera* _live = nullptr;
    std::optional<CameraShot> _blendFrom;
    float _blendElapsed = 0;
};

CameraDirector& Director();

}  // namespace tarvelo::engine
