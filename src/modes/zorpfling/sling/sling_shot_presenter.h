#pragma once

#include <memory>

#include "engine/core/component.h"
#include "modes/zorpfling/sling/slig_shot_container.h"
#include "modes/zorpfling/sling/sling_animator.h"
#include "modes/zorpfling/sling/trajectory.h"
#include "modes/zorpfling/sling/zorpfling_pusher.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {
class IInput;
class IRayCaster;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

/// The sling: the queue of drones behind it, the pull and the launch. A press must land on its collider.
class SlingShotPresenter : public shell::CoroutineHost<> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IZorpFactory& factory, IHUDZorpflingPresenter& hud, engine::Ref<shell::IInput> input,
                   const shell::IRayCaster& rayCaster, engine::Ref<engine::Camera> camera, ISoundMaster* soundMaster);

    ISlingShotContainer& SlingShotContainer() { return _sligShotContainer; }
    /// Where a drone waits to be thrown, and what the pull is measured from.
    engine::Ref<engine::GameObject> Point() const { return _point; }

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;

    SligShotContainer _sligShotContainer;
    Trajectory _trajectory;
    SlingAnimator _slingAnimator;
    float _pushForce = 4;  // impulse for each unit of pull
    std::unique_ptr<ZorpflingPusher> _pusher;
    engine::Ref<engine::GameObject> _point;
};

}  // namespace tarvelo::zorpfling
