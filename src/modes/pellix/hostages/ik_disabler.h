#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Skeleton;
}

namespace tarvelo::pellix {

/// Lets the bodies alone decide the limbs of a ragdoll: the skeleton's named constraints stop correcting the pose.
class IkDisabler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void DisableIk() const;

private:
    /// The bones that hold the constraints.
    std::vector<std::string> _ids;
    engine::Ref<engine::Skeleton> _animation;
};

}  // namespace tarvelo::pellix
