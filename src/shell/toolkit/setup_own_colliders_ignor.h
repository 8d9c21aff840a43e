#pragma once

#include <span>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {

class ISetupOwnCollidersIgnore {
public:
    virtual ~ISetupOwnCollidersIgnore() = default;

    virtual void SetIgnoreOwnCollisions(std::span<const engine::Ref<engine::Collider>> selfColliders,
                                        bool ignore) const = 0;
};

/// Stops the colliders of one body from hitting each other, or lets them again. Those that are gone are skipped.
class SetupOwnCollidersIgnor : public ISetupOwnCollidersIgnore {
public:
    void SetIgnoreOwnCollisions(std::span<const engine::Ref<engine::Collider>> selfColliders,
                                bool ignore) const override;
};

}  // namespace tarvelo::shell
