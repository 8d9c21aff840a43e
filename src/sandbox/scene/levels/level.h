#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class GameComponets;

/// The top of a location. It wires what the designer has placed there to the scene.
class Level : public engine::Component {
public:
    void Construct(GameComponets& gameComponets) const;
};

}  // namespace tarvelo::sandbox
