#pragma once

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::sandbox {

/// A trigger that goes off once, at the first touch of the player's sensor or of a whole vehicle, if that is on one of
/// its `layers`. The sensor's layer alone would not do: the marks over idle characters share it.
class PlayerTrigger {
public:
    void Describe(engine::Fields& fields);

    /// True once.
    bool GoesOff(const engine::Collider& other);

private:
    engine::LayerMask _layers;
    bool _completed = false;
};

}  // namespace tarvelo::sandbox
