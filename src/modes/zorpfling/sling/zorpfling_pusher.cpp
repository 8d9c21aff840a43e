/*
 * Turns a press, drag and release into a throw. A press on a ready sling picks the current drone,
 * each move recomputes the force and the dotted line, and the release pushes the drone and calls
 * for the next one. The picked drone doubles as the state of the gesture: while it is null, moves
 * and releases are ignored.
 */
#include "modes/zorpfling/sling/zorpfling_pusher.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "modes/zorpfling/drones/zorp_dron_presenter.h"
#include "modes/zorpfling/sling/slig_shot_container.h"
#include "modes/zorpfling/sling/sling_animator.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/sling/trajectory.h"
#include "shell/input/ray_caster.h"
#include "shell/input/user_input.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float NoDirection = 0.00001F;  // a pull shorter than this has no direction

}  // namespace

ZorpflingPusher::ZorpflingPusher(Ref<shell::IInput> input, const shell::IRayCaster& rayCaster, Ref<Camera> camera,
                                 float pushForce, ISlingShotContainer& container, ITrajectory& trajectory,
                                 Vec2 startPoint, SlingAnimator& slingAnimator)
    : _camera(camera),
      _input(input),
      _rayCaster(rayCaster),
      _sligShotContainer(container),
      _trajectory(trajectory),
      _slingAnimator(slingAnimator),
      _pushForce(pushForce),
      _startPoint(startPoint) {
    if (!_input) return;
    _input->StartedClick().Subscribe(this, &ZorpflingPusher::OnDragStart);
    _input->Moving().Subscribe(this, &ZorpflingPusher::OnDragging);
    _input->EndedClick().Subscribe(this, &ZorpflingPusher::OnDragEnd);
}

void ZorpflingPusher::Dispose() {
    if (!_input) return;
    _input->StartedClick().Unsubscribe(this, &ZorpflingPusher::OnDragStart);
    _input->Moving().Unsubscribe(this, &ZorpflingPusher::OnDragging);
    _input->EndedClick().Unsubscribe(this, &ZorpflingPusher::OnDragEnd);
}

void ZorpflingPusher::OnDragStart(Vec2 position) {
    Ref<SlingShotPresenter> sling;
    if (!_sligShotContainer.IsReady() || !_rayCaster.IsNotUIObject(position) ||
        !_rayCaster.TryGetAny(position, sling)) {
        return;
    }
    _current = &_sligShotContainer.Current()->Movement();
    _trajectory.Show();
}

// The force points from the pointer back to the start, against the pull. With a push force of 4, a
// pull of 0.5 units gives 2, while a pull of 2 units counts as 1.3 and gives 5.2.
void ZorpflingPusher::OnDragging() {
    if (_current == nullptr) return;
    _endPoint = _camera->ScreenToWorld(_input->MousePosition());
    _direction = _startPoint - _endPoint;
    const float length = _direction.Length();
    _distance = std::min(length, MaxDistance);
    // Divides by the true length, not the capped one, or a long pull would give a vector longer
    // than one.
    const Vec2 unit = length > NoDirection ? _direction / length : Vec2{};
    _force = unit * (_distance * _pushForce);
    _trajectory.Calculate(_startPoint, _force);
}

void ZorpflingPusher::OnDragEnd() {
    if (_current == nullptr) return;
    _current->SetActive();
    _current->Push(_force);
    // Cleared so that a press released without any move pushes with zero, not with the force of
    // the throw before.
    _force = {};
    _current = nullptr;
    _slingAnimator.AnimateLaunch();
    _sligShotContainer.OnShoted();
    _sligShotContainer.SetNext(Delay);
    _trajectory.Hide();
}

}  // namespace tarvelo::zorpfling
