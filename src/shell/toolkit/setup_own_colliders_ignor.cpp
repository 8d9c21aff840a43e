/*
 * Takes each pair of entries once: for three colliders the pairs are 0 with 1, 0 with 2 and 1 with
 * 2, so no entry meets itself.
 */
#include "shell/toolkit/setup_own_colliders_ignor.h"

#include "engine/physics/collider.h"

namespace tarvelo::shell {

using namespace engine;

void SetupOwnCollidersIgnor::SetIgnoreOwnCollisions(std::span<const Ref<Collider>> selfColliders, bool ignore) const {
    for (std::size_t i = 0; i < selfColliders.size(); ++i) {
        for (const Ref<Collider>& other : selfColliders.subspan(i + 1)) {
            if (selfColliders[i] && other) selfColliders[i]->IgnoreCollision(*other, ignore);
        }
    }
}

}  // namespace tarvelo::shell
