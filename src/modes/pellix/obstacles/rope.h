#pragma once

#include "engine/core/component.h"
#include "modes/pellix/obstacles/obstacle_service.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::pellix {

class FirstRopeBone : public engine::Component {};
class LastRopeBone : public engine::Component {};

/// A chain of jointed links. It hangs from `startAttachment`, or else from its `hook`, and may carry `endAttachment`.
/// With `isCentering` the attachments are moved onto its ends.
class Rope : public ObstacleBase {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Hang(const engine::GameObject& firstBone) const;
    void Load(const engine::GameObject& lastBone) const;

    bool _isCentering = false;
    engine::Ref<engine::RigidBody> _startAttachment;
    engine::Ref<engine::RigidBody> _endAttachment;
    engine::Ref<engine::RigidBody> _hook;
    float _angleLimitLastAttachment = 0;
};

}  // namespace tarvelo::pellix
