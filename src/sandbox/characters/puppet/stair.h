#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// A trigger area, such as a flight of stairs or a ladder, in which a controlled character climbs and hovers.
class Stair : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace tarvelo::sandbox
