#pragma once

#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace tarvelo::engine {

enum class BoneFollowing {
    /// The object takes the bone's pose, so that code can see where the clips have put the bone.
    Follow,
    /// The bone takes the object's pose, whatever the clips say, so that code can move the bone.
    Override,
};

/// Ties its object to a bone of a skeleton once the clips and constraints have posed the skeleton, in position and
/// angle. The overrides come first, so that what follows a bone sees where it ends up; an override of a parent bone
/// should come before those of its children, as it does in hierarchy order.
class BoneFollower : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> Bone() const { return _bone; }
    void SetBone(Ref<GameObject> bone) { _bone = bone; }
    BoneFollowing Mode() const { return _mode; }
    void SetMode(BoneFollowing mode) { _mode = mode; }

    // For the engine: does its part if it is of that mode.
    void Apply(BoneFollowing mode);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> _bone;
    BoneFollowing _mode = BoneFollowing::Follow;
    RosterSeat _seat;
};

}  // namespace tarvelo::engine
