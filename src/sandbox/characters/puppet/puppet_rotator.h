#pragma once

#include <vector>

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "sandbox/characters/look_side.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

class BaseCharacter;
struct JointLimits;

/// Turns a puppet round by mirroring its pose and its ragdoll, and knows the joint limits of either side.
/// The rig is built facing right.
class PuppetRotator : public engine::Component {
public:
    engine::Event<> OnRotate;

    void Describe(engine::Fields& fields) override;
    void Init();

    sandbox::LookSide LookSide() const { return _lookSide; }
    void Rotate(sandbox::LookSide lookSide);

    /// Faces the way of the sign; 0 changes nothing.
    void CheckDirection(float direction);

    /// A limp body needs limits, while a driven one is held by its pose.
    void SetLimits() const;
    void RemoveLimits() const;

private:
    void CentreRagdoll() const;

    engine::Ref<BaseCharacter> _character;
    engine::Ref<engine::GameObject> _animationComponent;
    engine::Ref<engine::GameObject> _physicsComponent;
    engine::Ref<engine::GameObject> _mainBody;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;  // those that must not look mirrored
    engine::Config<JointLimits> _rightLimits;
    engine::Config<JointLimits> _leftLimits;
    engine::Config<JointLimits> _zeroLimits;
    sandbox::LookSide _defaultSide = LookSide::Right;

    sandbox::LookSide _lookSide = LookSide::Right;
};

}  // namespace tarvelo::sandbox
