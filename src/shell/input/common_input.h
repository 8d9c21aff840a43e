#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {

/// The input of a scene that reads no pointer beyond its buttons, and so has nothing to build.
class CommonInput : public engine::Component {
public:
    void Construct() {}
};

}  // namespace tarvelo::shell
