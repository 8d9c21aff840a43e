/*
 * Moves a named bone of a skeleton to an aim point plus an offset; Construct looks the bone up
 * once, and CalculatePoint then places it on each call.
 */
#pragma once

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

/// Puts the skeleton's aim bone on a point, which the arms and the gun follow.
class AimSystem {
public:
    static constexpr std::string_view BoneName = "crosshair";

    void Describe(engine::Fields& fields) { fields.Optional("offset", _offset); }

    void Construct(engine::Animator& skeletonAnimation) {
        _skeletonAnimation = skeletonAnimation;
        _bone = skeletonAnimation.FindBone(BoneName);
    }

    void CalculatePoint(const engine::GameObject& aimPoint) {
        // Without the bone, or before Construct, the call does nothing.
        if (!_bone) return;
        // The offset is added in the skeleton's own space, so it turns along with the skeleton.
        const engine::Vec2 local = _skeletonAnimation->Object().ToLocal(aimPoint.Position());
        _bone->SetPosition(_skeletonAnimation->Object().ToWorld(local + _offset));
    }

private:
    engine::Vec2 _offset;
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::GameObject> _bone;
};

}  // namespace tarvelo::grimhold
