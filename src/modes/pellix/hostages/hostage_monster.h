#pragma once

#include "engine/core/component.h"

namespace tarvelo::pellix {

/// A limb of a struck hostage. As it falls, it hits what it meets.
class EnemyPhysicsBone : public engine::Component {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// The struck form of a hostage: it stands dazed, with its bodies out of the world, until it is made a ragdoll.
class HostageMonster : public engine::Component {
public:
    /// It is there at once, and seen after that many seconds of game time.
    void Appear(float delay);
    void ActivateRagdoll() const;
};

}  // namespace tarvelo::pellix
