/*
 * Copies position and angle between an object and a bone, in the direction its mode gives, while
 * it holds a roster seat from being enabled to being disabled.
 */
#include "engine/animation/skeleton/bone_follower.h"

#include "engine/animation/skeleton/animation_system.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

void BoneFollower::Describe(Fields& fields) {
    fields.Required("bone", _bone);
    fields.Optional("mode", _mode);
}

void BoneFollower::Apply(BoneFollowing mode) {
    // A call serves one mode, so followers of the other sit it out, as does one without a bone.
    if (mode != _mode || !_bone) return;
    GameObject& from = _mode == BoneFollowing::Follow ? *_bone : Object();
    GameObject& to = _mode == BoneFollowing::Follow ? Object() : *_bone;
    to.SetWorldPose(from.Position(), from.Angle());
}

void BoneFollower::OnEnable() { Animations().Followers.Join(*this, _seat); }

void BoneFollower::OnDisable() { Animations().Followers.Leave(_seat); }

}  // namespace tarvelo::engine
