#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class GameObject;
class LineRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

class ISlingShotContainer;

/// The sling's swing at a launch, and its front band, which follows the arm.
class SlingAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(ISlingShotContainer& container);

    void AnimateLaunch();
    void SetLinePositions();
    void Update() { SetLinePositions(); }

private:
    engine::Ref<engine::LineRenderer> _frontLine;
    engine::Ref<engine::GameObject> _launcherPoint;
    engine::Ref<engine::GameObject> _launcher;
    engine::Ref<engine::GameObject> _catapult;
    float _targetRotation = 0;  // degrees
    float _targetRotationCatapult = 0;
    float _durationCatapult = 0.1F;  // seconds, each way
    float _duration = 0.2F;
    float _durationBack = 0.7F;
    engine::Ref<engine::Animator> _skeletonAnimation;
    std::string _animationIdleName;
    std::string _animationAttackName;
    float _animationDuration = 0.5F;  // seconds of real time until it idles again
    float _startRotation = 0;
    float _startRotationCatapult = 0;
    ISlingShotContainer* _sligShotContainer = nullptr;  // once constructed
};

}  // namespace tarvelo::zorpfling
