#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Deep water: the player's character dies on touching its trigger.
class WaterInteraction : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tarvelo::sandbox
