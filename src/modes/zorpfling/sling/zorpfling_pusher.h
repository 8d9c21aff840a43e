#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {
class IInput;
class IRayCaster;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

class ISlingShotContainer;
class ITrajectory;
class IZorpRagdollMovement;
class SlingAnimator;

/// Press on the sling, pull back, let go: the pull's length and direction make the throw.
class ZorpflingPusher : public engine::Tracked {
public:
    static constexpr float MaxDistance = 1.3F;  // the longest pull that counts, in units
    static constexpr float Delay = 1.75F;       // seconds from a launch until the next drone sets off

    ZorpflingPusher(engine::Ref<shell::IInput> input, const shell::IRayCaster& rayCaster,
                    engine::Ref<engine::Camera> camera, float pushForce, ISlingShotContainer& container,
                    ITrajectory& trajectory, engine::Vec2 startPoint, SlingAnimator& slingAnimator);
    ZorpflingPusher(const ZorpflingPusher&) = delete;
    ZorpflingPusher& operator=(const ZorpflingPusher&) = delete;
    ~ZorpflingPusher() override { Dispose(); }

    void Dispose();

private:
    void OnDragStart(engine::Vec2 position);
    void OnDragging();
    void OnDragEnd();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<shell::IInput> _input;
    const shell::IRayCaster& _rayCaster;
    ISlingShotContainer& _sligShotContainer;
    ITrajectory& _trajectory;
    SlingAnimator& _slingAnimator;
    float _pushForce;
    IZorpRagdollMovement* _current = nullptr;  // the drone being aimed, which stays on the sling meanwhile
    engine::Vec2 _startPoint;
    engine::Vec2 _endPoint;
    engine::Vec2 _direction;
    engine::Vec2 _force;
    float _distance = 0;
};

}  // namespace tarvelo::zorpfling
