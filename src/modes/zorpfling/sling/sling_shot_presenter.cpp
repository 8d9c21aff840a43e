/*
 * Wires the sling's parts together and owns them. Construct readies the dots, the arm and the
 * queue before the pusher, which starts listening to input at once and works on those same objects
 * by reference.
 */
#include "modes/zorpfling/sling/sling_shot_presenter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::zorpfling {

using namespace engine;

void SlingShotPresenter::Describe(Fields& fields) {
    fields.Required("sligShotContainer", _sligShotContainer);
    fields.Required("trajectory", _trajectory);
    fields.Required("slingAnimator", _slingAnimator);
    fields.Optional("pushForce", _pushForce);
    fields.Required("point", _point);
}

void SlingShotPresenter::Construct(IZorpFactory& factory, IHUDZorpflingPresenter& hud, Ref<shell::IInput> input,
                                   const shell::IRayCaster& rayCaster, Ref<Camera> camera, ISoundMaster* soundMaster) {
    _trajectory.Construct();
    _slingAnimator.Construct(_sligShotContainer);
    _sligShotContainer.Construct(input, hud, factory, _point, *this, soundMaster);
    // The push force and the point's position go in as they are now; the pusher keeps its own
    // copies, so changing or moving either later won't alter a throw.
    _pusher = std::make_unique<ZorpflingPusher>(input, rayCaster, camera, _pushForce, _sligShotContainer, _trajectory,
                                                _point->Position(), _slingAnimator);
}

void SlingShotPresenter::OnFixedUpdate() { _slingAnimator.SetLinePositions(); }

void SlingShotPresenter::OnDestroy() {
    // Empty if Construct never ran.
    if (_pusher) _pusher->Dispose();
}

}  // namespace tarvelo::zorpfling
