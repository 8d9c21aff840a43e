#pragma once

#include "engine/core/component.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::tolvern {

/// Shakes its own object, the camera's rig. Shakes add up, and each ends where it began.
class CameraShaker : public engine::Component, public ICameraShaker {
public:
    void Shake(float time, float vibrato, float strenght) override;
};

}  // namespace tarvelo::tolvern
