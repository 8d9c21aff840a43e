#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// A scrap of a body that lies about for a while.
class CharacterDestructionPart : public engine::Component {
public:
    void AutoDestroy(float delay, float fadeDuration);
};

}  // namespace tarvelo::sandbox
