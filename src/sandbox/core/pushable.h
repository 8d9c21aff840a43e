#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A loose thing that a blast or a blow can throw.
class IPushable {
public:
    virtual ~IPushable() = default;

    /// `body` is the one of its bodies that was hit.
    virtual void Push(engine::RigidBody& body, engine::Vec2 direction, float force) = 0;
};

}  // namespace tarvelo::sandbox
